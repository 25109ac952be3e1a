// Rendering, with llvmpipe's default number of rasteriser threads (see render_bench.h).
#include "bench/render_bench.h"

namespace {
const bool kFramesRegistered = (tr::bench::RegisterFrameBenchmarks(), true);
}  // namespace

BENCHMARK(tr::bench::BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
