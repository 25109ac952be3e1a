// Rendering with two rasteriser threads, like a phone's budget (see render_bench.h).
#include <cstdlib>

#include "bench/render_bench.h"

namespace {
// Before main, so llvmpipe reads it when the first context starts.
const int kThreads = setenv("LP_NUM_THREADS", "2", 1);
}  // namespace

BENCHMARK(tr::bench::BM_FrameMidRun)
    ->Arg(2)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(tr::bench::BM_FrameRoundOver)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(tr::bench::BM_FrameMenu)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(120);
