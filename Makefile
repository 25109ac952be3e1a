# Entry points: `make play`, `make test`, `make bench`, `make bench-render` (the render table).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SETUP_STAMP := build/.setup-done

.PHONY: play test bench bench-render bench-build setup build build-asan clean pilot-report soak fuzz \
	format format-check

setup:
	@./scripts/setup

build: setup
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j $(JOBS) --target tunnel-runner

build-asan: setup
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTUNNEL_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		./build/tunnel-runner; \
	else \
		echo "No display found: playing level 1 headless with the autopilot instead."; \
		echo "(The demo keeps its progress in build/play-data, not in your own saved game.)"; \
		./build/tunnel-runner --headless --autoplay --level 1 --frames 2700 --data-dir build/play-data \
			--screenshot build/play.png \
			&& echo "Screenshot of the last frame: build/play.png"; \
	fi

test: build-asan
	@cd build-asan && ctest --output-on-failure -j $(JOBS)

bench-build: setup
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTUNNEL_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)

bench: bench-build
	@for b in build-bench/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true

# Per frame and quality level: wall and CPU ms at 2 and at the default rasteriser threads,
# against the no-shading floor of the same run (README, "Rendering speed").
bench-render: bench-build
	@./scripts/bench-render build-bench $(or $(ROUNDS),3)

# The pilot's table: every level index 0-63 played once at 1/60 s and at 1/30 s, in parallel.
pilot-report: build
	@./scripts/pilot-report build/tunnel-runner 0 63 0.016666667
	@./scripts/pilot-report build/tunnel-runner 0 63 0.033333333

# Level indexes 0-127 in one process under the sanitizers: results and memory per level.
soak: build-asan
	@./scripts/soak build-asan/tunnel-runner 0 127

# Random input with the game's rules checked after every frame, under the sanitizers:
# FRAMES frames (100000) from SEED (a new one each time unless given; a failing seed fails again).
fuzz: build-asan
	@./scripts/fuzz build-asan/tunnel-runner $(or $(FRAMES),100000) $(or $(SEED),$$(date +%s))

# The README's pictures, drawn by the game (docs/screenshots/): scripts/screenshots says which.
.PHONY: screenshots
screenshots: build build-asan
	@./scripts/screenshots build/tunnel-runner build-asan/tests/tunnel_tests docs/screenshots

# Every tracked C++ file through the committed .clang-format; CI runs the check.
format: setup
	@./scripts/format

format-check: setup
	@./scripts/format --check

clean:
	rm -rf build build-asan build-bench build-web

# The web build: a page in build-web/ (WebAssembly + WebGL 2), its own set-up step.
.PHONY: web-setup web serve-web test-web
web-setup:
	@./scripts/setup-web

web: web-setup
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
		-DTUNNEL_TESTS=OFF -DTUNNEL_BENCH=OFF >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build build-web -j $(JOBS) --target tunnel-runner-web
	@echo "The page: build-web/index.html (make serve-web, then open http://127.0.0.1:$(or $(PORT),8080)/)"

# Precompressed files go gzipped to a browser that takes gzip; this machine only (127.0.0.1).
serve-web: web
	@node scripts/web_server.mjs build-web $(or $(PORT),8080)

test-web: web
	@PICTURES=$(PICTURES) ./scripts/test-web build-web
