// The sound player's costs: Play on a busy pool (allocations counted), and the synthesis
// of every clip at start-up.
#include <benchmark/benchmark.h>

#include <memory>

#include "audio/audio.h"
#include "bench/allocation_counter.h"
#include "content/clips/clips.h"
#include "platform/engine.h"

namespace tr {
namespace {

// An engine whose scene holds only the sound player, started, on the silent device.
struct SoundScene {
    SoundScene() {
        auto& player = engine.scene().CreateObject("Audio").AddComponent<Audio>();
        player.Clips = GameClips();
        engine.Tick(1.0f / 60.0f);
    }
    Engine engine;
};

// The worst free pick: 15 sources hold loops, so Play walks to the last one. The played
// source is stopped again, ready for the next iteration.
void BM_PlayOnABusyPool(benchmark::State& state) {
    SoundScene scene;
    Audio& audio = Audio::Instance();
    for (int i = 0; i < Audio::MAX_CHANNELS - 1; ++i)
        audio.Play(eClip::Rolling, false)->SetLoop(true);
    const long before = g_allocations.load();
    for (auto _ : state) {
        AudioSource* s = audio.Play(eClip::Tap, false);
        benchmark::DoNotOptimize(s);
        s->Stop();
    }
    state.counters["allocs_per_play"] =
        benchmark::Counter(double(g_allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_PlayOnABusyPool);

// The longest walk: only_one over a full pool that holds no Tap, then the free pick: two
// scans of 16, and none comes back.
void BM_PlayOnlyOneOnAFullPool(benchmark::State& state) {
    SoundScene scene;
    Audio& audio = Audio::Instance();
    for (int i = 0; i < Audio::MAX_CHANNELS; ++i) audio.Play(eClip::Rolling, false)->SetLoop(true);
    const long before = g_allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(audio.Play(eClip::Tap, true));
    state.counters["allocs_per_play"] =
        benchmark::Counter(double(g_allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_PlayOnlyOneOnAFullPool);

// Every clip from scratch, as at the first start of the process (goal: median 150 ms).
void BM_SynthesizeAllClips(benchmark::State& state) {
    for (auto _ : state) {
        ClipSet clips = SynthesizeClips();
        benchmark::DoNotOptimize(clips);
    }
}
BENCHMARK(BM_SynthesizeAllClips)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tr
