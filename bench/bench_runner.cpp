// The runner's per-step costs: the contact search of one physics step among a long level's
// streamed-in colliders, one whole game frame of a level being played by the pilot, and the
// pilot's own decision. Each reports the heap allocations it made per iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/autopilot.h"
#include "bench/allocation_counter.h"
#include "content/game_scene.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "runner/player_controller.h"
#include "track/tunnel_generator.h"

namespace tr {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// The game with a level started and a few frames run.
struct Game {
    explicit Game(int level, bool piloted = true) : piloted(piloted) {
        Log::SetQuiet(true);
        BuildGameScene(engine);
        Frame();
        Archon::Instance().StartGame(level);
    }
    ~Game() { Log::SetQuiet(false); }
    void Frame() {
        engine.input().BeginFrame();
        if (piloted) pilot.Feed(engine);
        engine.Tick(kDt);
    }
    GameManager& manager() { return Archon::Instance().GameManager(); }
    PlayerController& player() { return *manager().PlayerController; }
    bool piloted;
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

// The logic frame of the heaviest course (level 34 as shown: a pattern of every kind, four
// blocks long) without the pilot and without the runner's contacts, so that nothing is hit:
// a hit scatters lost rings, which are new objects, not the steady state. The runner runs the
// whole level at top speed while every component of the streamed-in stretch runs; the level
// starts again just before the finish (the win sequence makes its bonus bricks, which is not
// the steady state either). Reports the median frame and the allocations per frame.
void BM_HeaviestLevelFrame(benchmark::State& state) {
    constexpr int kLevel = 33;
    auto game = std::make_unique<Game>(kLevel, /*piloted=*/false);
    auto restart = [&] {
        Archon::Instance().StartGame(kLevel);
        game->player().gameObject().GetComponent<Rigidbody>()->enabled = false;
        game->Frame();
    };
    restart();
    // One pass of the whole level first: lists that grow to the level's busiest frame (the
    // destroy queue, the contact pairs) keep that capacity from then on.
    while (game->player().Distance < game->manager().TunnelGenerator->GetMaxDistance() - 400 &&
           !game->manager().IsGameOver)
        game->Frame();
    restart();
    std::vector<double> micros;
    micros.reserve(1 << 20);
    long allocations = 0, counted = 0;
    int since_start = 0;  // frames since the level started; the first second is not steady
    for (auto _ : state) {
        const long before = g_allocations.load();
        const auto start = std::chrono::steady_clock::now();
        game->Frame();
        const auto end = std::chrono::steady_clock::now();
        if (++since_start > 60) {
            allocations += g_allocations.load() - before;
            ++counted;
        }
        if (micros.size() < micros.capacity())
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        const float finish = game->manager().TunnelGenerator->GetMaxDistance();
        if (game->player().Distance > finish - 400 || game->manager().IsGameOver) {
            state.PauseTiming();
            restart();
            since_start = 0;
            state.ResumeTiming();
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
    state.counters["components"] = static_cast<double>(game->engine.scene().liveComponentCount());
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / std::max(1.0, static_cast<double>(counted)));
}
BENCHMARK(BM_HeaviestLevelFrame)->MinTime(3.0);

// The pilot's decision in the middle of a run: level 34 as shown (a pattern of every kind),
// with rings to spare so that no hit or wall ends the run. Each iteration times one frame's
// decision; the game then plays that frame untimed, so every decision sees a new stretch of
// the course. The run starts again well before the finish, and `distance` reports how far
// into the course the decisions were, on average.
void BM_AutopilotDecision(benchmark::State& state) {
    constexpr int kLevel = 33;
    Game game(kLevel);
    auto restart = [&] {
        Archon::Instance().StartGame(kLevel);
        game.player().SetTotalRings(1000000);
        for (int i = 0; i < 300; ++i) game.Frame();  // well past the first second's blocked input
    };
    restart();
    long allocations = 0;
    double distance = 0;
    for (auto _ : state) {
        game.engine.input().BeginFrame();
        const long before = g_allocations.load();
        game.pilot.Feed(game.engine);
        allocations += g_allocations.load() - before;
        state.PauseTiming();
        distance += game.player().Distance;
        game.engine.Tick(kDt);
        if (game.manager().IsGameOver || game.player().IsWinSequence() ||
            game.player().Distance > game.manager().TunnelGenerator->GetMaxDistance() - 400)
            restart();
        state.ResumeTiming();
    }
    const double n = std::max(1.0, static_cast<double>(state.iterations()));
    state.counters["allocs_per_call"] = benchmark::Counter(static_cast<double>(allocations) / n);
    state.counters["distance"] = distance / n;
}
BENCHMARK(BM_AutopilotDecision);

}  // namespace
}  // namespace tr
