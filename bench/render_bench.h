#pragma once
// Rendering benchmarks on the offscreen context (Mesa's llvmpipe without a GPU): the real
// scene mid-run on a late level at 720 x 1280, quality 2; the same level played by the pilot
// from its start, as the game binary plays it (with the runner's effects as they come); the
// quality levels against each other in one played run; and the start-up to the first
// rendered frame. Included by bench_render.cpp (the machine's default rasteriser threads)
// and bench_render_2threads.cpp (LP_NUM_THREADS=2, set before GL starts).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "app/sdl_front_end.h"
#include "content/game_scene.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "runner/player_controller.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr::bench {

constexpr int kLevel = 24;  // 0-based: the 25th level, long tracks and hard patterns
constexpr float kDt = 1.0f / 60.0f;

struct RenderWorld {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::unique_ptr<SdlFrontEnd> front_end;
    std::unique_ptr<Autopilot> pilot;  // when set, it plays (its decisions are not timed)
    bool ok = false;

    RenderWorld() {
        Log::SetQuiet(true);
        front_end = std::make_unique<SdlFrontEnd>(*engine);
        std::string error;
        ok = front_end->Open({true, 720, 1280}, error);
        if (!ok) return;
        BuildGameScene(*engine);
        engine->settings().qualityLevel = 2;
    }
    // A frame is its input, then the tick (game and rendering), then the wait for the frame
    // before last, as a window's swap makes it.
    void Input() {
        engine->input().BeginFrame();
        if (pilot) pilot->Feed(*engine);
    }
    void Tick() { engine->Tick(kDt); }
    void Present() { front_end->Present(); }
    void Frame() {
        Input();
        Tick();
        Present();
    }
    // Starts the level and moves the runner half-way along it, so every object streamed in
    // around it is live.
    void GoMidRun() {
        Frame();
        Archon::Instance().UIController().EnterLevel(kLevel);  // with the HUD, as played
        engine->settings().qualityLevel = 2;                   // the level start keeps it; be sure
        GameManager& gm = Archon::Instance().GameManager();
        PlayerController& runner = *gm.PlayerController;
        runner.Distance = gm.TunnelGenerator->GetMaxDistance() * 0.5f;
        for (int i = 0; i < 30; ++i) Frame();
    }
    // Starts the level with the pilot playing it, and plays its first second, as the game
    // binary's `--autoplay --level 25` does.
    void GoPlaying() {
        pilot = std::make_unique<Autopilot>();
        Frame();
        Archon::Instance().UIController().EnterLevel(kLevel);
        engine->settings().qualityLevel = 2;
        for (int i = 0; i < 60; ++i) Frame();
    }
};

// CPU time of the whole process (the rasteriser's threads too): steadier than the wall clock
// when other work loads the machine.
inline double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

// CPU time of the calling thread alone: the game's own work and the renderer's and driver's
// on the game's thread, without the rasteriser's threads.
inline double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Whether `world` has its GL context; without one the benchmark is skipped, saying why.
inline bool Ready(benchmark::State& state, const RenderWorld& world) {
    if (!world.ok) state.SkipWithError("no offscreen GL context");
    return world.ok;
}

enum class Moment { MidRun, RoundOver, Menu };

// One frame of `world`: the tick (game and rendering) and the wait for the frame before
// last, appended to the wall-clock and process-CPU lists in milliseconds. Frame after frame
// that is what a window's frame costs: the rasteriser draws one frame while the game steps
// the next.
inline void TimeOneFrame(RenderWorld& world, std::vector<double>& ms, std::vector<double>& cpu,
                         std::vector<double>* game_thread_cpu = nullptr) {
    world.Input();
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = ProcessCpuMs(), g0 = ThreadCpuMs();
    world.Tick();
    world.Present();
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    cpu.push_back(ProcessCpuMs() - c0);
    if (game_thread_cpu) game_thread_cpu->push_back(ThreadCpuMs() - g0);
}

// Times frames of `world` as it stands.
inline void TimeFrames(benchmark::State& state, RenderWorld& world) {
    std::vector<double> ms, cpu;
    for (auto _ : state) TimeOneFrame(world, ms, cpu);
    const RenderStats& s = world.front_end->renderer()->stats();
    state.counters["median_ms"] = Median(ms);
    state.counters["cpu_ms"] = Median(cpu);
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["instances"] = double(s.instances);
    state.counters["sprites"] = double(s.sprites);
}

// One frame at the quality level of the first argument: mid-run, just after a loss (under
// the round-over screen), or the title screen over the menu tunnel.
inline void FrameAt(benchmark::State& state, Moment moment) {
    RenderWorld world;
    if (!Ready(state, world)) return;
    if (moment == Moment::Menu) {
        world.Frame();
    } else {
        world.GoMidRun();
        if (moment == Moment::RoundOver) {
            // Lost as at a wall asking for 12 rings with 5 held: the rings fly, the runner
            // explodes and the round-over screen comes up.
            PlayerController& runner = *Archon::Instance().GameManager().PlayerController;
            runner.SetTotalRings(5);
            runner.LoseRings(12);
        }
    }
    world.engine->settings().qualityLevel = static_cast<int>(state.range(0));
    for (int i = 0; i < 5; ++i) world.Frame();
    TimeFrames(state, world);
}

// The played frames of the level at the first argument's quality level: the pilot plays it
// from its start, and the frames after the first second are timed, as in the game binary.
inline void BM_FramePlayed(benchmark::State& state) {
    RenderWorld world;
    if (!Ready(state, world)) return;
    world.GoPlaying();
    world.engine->settings().qualityLevel = static_cast<int>(state.range(0));
    TimeFrames(state, world);
}

// Every quality level against High in one played run: each round plays each level in turn,
// so the machine's load falls alike on all four. A level's first frames after the switch are
// not timed: a frame's window holds the rest of the frame before it, which starts early when
// that one follows a cheaper level's frame. With only the first left out, High's timed frame
// came to 21 ms of CPU and 8 ms of wall at two threads against 26-28 ms and 12-14 ms with two,
// four or twelve left out (High played on its own: 23-25 ms and 11-12 ms). Medians of each
// level's process CPU, wall time and game-thread CPU a frame, and of their ratios to the High
// frame of the same round.
inline void BM_QualityLadder(benchmark::State& state) {
    RenderWorld world;
    if (!Ready(state, world)) return;
    world.GoPlaying();
    constexpr int kLevels = 4, kHigh = 2, kSettleFrames = 4;
    constexpr const char* kNames[kLevels] = {"low", "medium", "high", "ultra"};
    std::vector<double> ms[kLevels], cpu[kLevels], cpu_ratio[kLevels], wall_ratio[kLevels];
    std::vector<double> game_thread_cpu[kLevels];
    for (auto _ : state) {
        for (int level = 0; level < kLevels; ++level) {
            world.engine->settings().qualityLevel = level;
            for (int i = 0; i < kSettleFrames; ++i) world.Frame();
            TimeOneFrame(world, ms[level], cpu[level], &game_thread_cpu[level]);
        }
        for (int level = 0; level < kLevels; ++level) {
            cpu_ratio[level].push_back(cpu[level].back() / cpu[kHigh].back());
            wall_ratio[level].push_back(ms[level].back() / ms[kHigh].back());
        }
    }
    for (int level = 0; level < kLevels; ++level) {
        const std::string name = kNames[level];
        state.counters[name + "_cpu_ms"] = Median(cpu[level]);
        state.counters[name + "_ms"] = Median(ms[level]);
        state.counters[name + "_game_thread_ms"] = Median(game_thread_cpu[level]);
        if (level == kHigh) continue;
        state.counters[name + "_to_high"] = Median(cpu_ratio[level]);
        state.counters[name + "_to_high_wall"] = Median(wall_ratio[level]);
    }
}

inline void BM_FrameMidRun(benchmark::State& state) { FrameAt(state, Moment::MidRun); }
inline void BM_FrameRoundOver(benchmark::State& state) { FrameAt(state, Moment::RoundOver); }
inline void BM_FrameMenu(benchmark::State& state) { FrameAt(state, Moment::Menu); }

// From nothing to the first frame on screen: front end, GL context, shaders, scene, one tick.
inline void BM_StartupToFirstFrame(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            RenderWorld world;
            if (!Ready(state, world)) return;
            world.Frame();
            glFinish();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
    }
    state.counters["median_ms"] = Median(ms);
}

// The frames both render programs time; they differ only in the rasteriser's threads.
inline void RegisterFrameBenchmarks() {
    benchmark::RegisterBenchmark("tr::bench::BM_FrameMidRun", BM_FrameMidRun)
        ->Arg(2)
        ->Arg(0)
        ->Arg(1)
        ->Arg(3)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    // 540 frames: the game binary's frames 60 to 600.
    benchmark::RegisterBenchmark("tr::bench::BM_FramePlayed", BM_FramePlayed)
        ->Arg(2)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(540);
    // 72 rounds of four levels of five frames: 24 seconds of play.
    benchmark::RegisterBenchmark("tr::bench::BM_QualityLadder", BM_QualityLadder)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(72);
    benchmark::RegisterBenchmark("tr::bench::BM_FrameRoundOver", BM_FrameRoundOver)
        ->Arg(2)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(72);
    benchmark::RegisterBenchmark("tr::bench::BM_FrameMenu", BM_FrameMenu)
        ->Arg(2)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(72);
}

}  // namespace tr::bench
