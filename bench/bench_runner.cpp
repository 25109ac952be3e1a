// The runner's per-step costs: the contact search of one physics step among a long level's
// streamed-in colliders, one whole game frame of a level being played by the pilot, and the
// pilot's own decision. Each reports the heap allocations it made per iteration.
#include <benchmark/benchmark.h>

#include "app/autopilot.h"
#include "bench/allocation_counter.h"
#include "content/game_scene.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "runner/player_controller.h"

namespace tr {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// The game with a level started and a few frames run.
struct Game {
    explicit Game(int level) {
        Log::SetQuiet(true);
        BuildGameScene(engine);
        Frame();
        Archon::Instance().StartGame(level);
    }
    ~Game() { Log::SetQuiet(false); }
    void Frame() {
        engine.input().BeginFrame();
        pilot.Feed(engine);
        engine.Tick(kDt);
    }
    GameManager& manager() { return Archon::Instance().GameManager(); }
    PlayerController& player() { return *manager().PlayerController; }
    Engine engine;
    Autopilot pilot;
};

void BM_PhysicsStep(benchmark::State& state) {
    Game game(24);  // the longest course
    game.player().SetTotalRings(1000000);
    game.player().Distance = 6000;
    for (int i = 0; i < 30; ++i) game.Frame();  // streams the course around the runner in
    const long before = g_allocations.load();
    for (auto _ : state) game.engine.physics().Step(game.engine.scene());
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["colliders"] =
        static_cast<double>(game.engine.physics().registeredColliderCount());
}
BENCHMARK(BM_PhysicsStep);

// A level frame with no renderer: input, physics, every component, streaming, tasks.
void BM_LevelFrame(benchmark::State& state) {
    auto game = std::make_unique<Game>(0);
    long allocations = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        game->Frame();
        allocations += g_allocations.load() - before;
        if (game->manager().IsGameOver) {
            state.PauseTiming();
            Archon::Instance().StartGame(0);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LevelFrame);

void BM_AutopilotDecision(benchmark::State& state) {
    Game game(8);
    for (int i = 0; i < 600; ++i) game.Frame();
    const long before = g_allocations.load();
    for (auto _ : state) game.pilot.Feed(game.engine);
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AutopilotDecision);

}  // namespace
}  // namespace tr
