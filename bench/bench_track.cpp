// Track generation for the longest track (130 segments with its course and scenery) and one
// streaming step over every placed record of that course.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "content/game_scene.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "track/obstacle_generator.h"
#include "track/scenery_generator.h"
#include "track/tunnel_generator.h"

namespace tr {
namespace {

constexpr int kLongestLevel = 24;  // 128 segments run, 130 in the chain

struct Game {
    Game() {
        Log::SetQuiet(true);
        BuildGameScene(engine);
        manager().StartGame(kLongestLevel);
    }
    GameManager& manager() { return Archon::Instance().GameManager(); }
    TunnelGenerator& tunnel() { return *manager().TunnelGenerator; }
    Engine engine;
};

void BM_GenerateLongestTrack(benchmark::State& state) {
    Game game;
    Scene& scene = game.engine.scene();
    size_t records = 0, buildings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.DestroyImmediate(game.tunnel().gameObject());
        GameObject& copy = scene.Instantiate(*game.manager().TunnelPrefab);
        TunnelGenerator& tunnel = *copy.GetComponent<TunnelGenerator>();
        game.manager().TunnelGenerator = Ref<TunnelGenerator>(&tunnel);
        game.manager().PublishCourse();
        Random::Global().Seed(kLongestLevel);
        state.ResumeTiming();
        tunnel.Generate({kLongestLevel, false, kLongestLevel});
        benchmark::ClobberMemory();
        records = copy.GetComponent<ObstacleGenerator>()->GetTrackObjects().size();
        buildings = copy.GetComponent<SceneryGenerator>()->GetTrackObjects().size();
    }
    state.counters["segments"] = game.tunnel().RingCount;
    state.counters["records"] = static_cast<double>(records);
    state.counters["buildings"] = static_cast<double>(buildings);
}
BENCHMARK(BM_GenerateLongestTrack)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_UpdateTrackStep(benchmark::State& state) {
    Game game;
    TunnelGenerator& tunnel = game.tunnel();
    // Run to midway along the course as play does (a step a frame, destruction flushed at
    // the end of each), so a full window is switched on and what lies behind is gone.
    const float x = tunnel.GetMaxDistance() * 0.5f;
    for (float at = 0; at <= x; at += 2.0f) {
        tunnel.UpdateTrack(at);
        game.engine.scene().FlushDestroyed();
    }
    tunnel.UpdateTrack(x);
    const long before = g_allocations.load();
    long steps = 0;
    for (auto _ : state) {
        tunnel.UpdateTrack(x);
        ++steps;
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(steps);
    state.counters["records"] = static_cast<double>(
        tunnel.gameObject().GetComponent<ObstacleGenerator>()->GetTrackObjects().size() +
        tunnel.gameObject().GetComponent<SceneryGenerator>()->GetTrackObjects().size());
}
BENCHMARK(BM_UpdateTrackStep)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tr
