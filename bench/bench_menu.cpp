// The screen layer's cost: a main-menu frame at 720 x 1280 (the menu course running behind)
// with a screen of about 30 widgets, against the same frame without it. The two kinds of
// frame alternate, so a loaded machine slows both alike; the ratio of the medians is the
// figure (wall time to the end of the GPU's work, and the whole process's CPU time, the
// rasteriser's threads included). The goal is a ratio of at most 1.2. Argument 1 adds a
// translucent backdrop over the whole screen, to show what such a dim costs.
#include "bench/menu_screen.h"
#include "bench/render_bench.h"
#include "ui/ui_controller.h"

namespace tr::bench {
namespace {

void BM_MenuFrame(benchmark::State& state) {
    RenderWorld world;
    if (!world.ok) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    for (int i = 0; i < 10; ++i) world.Frame();
    // The game's own screens stay out of both frames: only the bench screen differs.
    UIController& game_ui = Archon::Instance().UIController();
    game_ui.enabled = false;
    for (const auto& child : game_ui.gameObject().transform().children()) child->SetActive(false);
    GameObject& menu = BuildMenuScreen(world.engine->scene(), state.range(0) == 1);
    for (int i = 0; i < 10; ++i) world.Frame();

    std::vector<double> with_ms, without_ms, with_cpu, without_cpu;
    auto timed = [&](bool show, std::vector<double>& ms, std::vector<double>& cpu) {
        menu.SetActive(show);
        TimeOneFrame(world, ms, cpu);
    };
    for (auto _ : state) {
        timed(true, with_ms, with_cpu);
        timed(false, without_ms, without_cpu);
    }
    menu.SetActive(true);
    world.Frame();
    state.counters["menu_ms"] = Median(with_ms);
    state.counters["bare_ms"] = Median(without_ms);
    state.counters["ratio_wall"] = Median(with_ms) / Median(without_ms);
    state.counters["ratio_cpu"] = Median(with_cpu) / Median(without_cpu);
    state.counters["menu_cpu_ms"] = Median(with_cpu);
    state.counters["bare_cpu_ms"] = Median(without_cpu);
    state.counters["sprites"] = double(world.front_end->renderer()->stats().sprites);
}

// The game's own main menu (argument 0) or level select (1), with the ring balance over it,
// against the same menu-course frame with the whole screen layer hidden.
void BM_GameScreens(benchmark::State& state) {
    RenderWorld world;
    if (!world.ok) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    for (int i = 0; i < 10; ++i) world.Frame();
    GameObject& ui = Archon::Instance().UIController().gameObject();
    const std::string screen = state.range(0) == 0 ? "MainMenu" : "LevelSelect";
    std::vector<double> with_ms, without_ms, with_cpu, without_cpu;
    for (auto _ : state) {
        for (const bool show : {true, false}) {
            // The canvas is the UI object itself: hiding its children hides every screen.
            for (const auto& child : ui.transform().children())
                child->SetActive(show && (child->name() == screen || child->name() == "Balance"));
            TimeOneFrame(world, show ? with_ms : without_ms, show ? with_cpu : without_cpu);
        }
    }
    state.counters["menu_ms"] = Median(with_ms);
    state.counters["bare_ms"] = Median(without_ms);
    state.counters["ratio_wall"] = Median(with_ms) / Median(without_ms);
    state.counters["ratio_cpu"] = Median(with_cpu) / Median(without_cpu);
}

}  // namespace
}  // namespace tr::bench

BENCHMARK(tr::bench::BM_MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(tr::bench::BM_GameScreens)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
