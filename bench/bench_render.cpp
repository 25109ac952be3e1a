// Rendering, with llvmpipe's default number of rasteriser threads (see render_bench.h).
#include "bench/render_bench.h"

BENCHMARK(tr::bench::BM_FrameMidRun)
    ->Arg(2)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(tr::bench::BM_FrameRoundOver)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(tr::bench::BM_FrameMenu)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(tr::bench::BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
