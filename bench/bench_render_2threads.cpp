// Rendering with two rasteriser threads, like a phone's budget (see render_bench.h).
#include <cstdlib>

#include "bench/render_bench.h"

namespace {
// Before main, so llvmpipe reads it when the first context starts.
const int kThreads = setenv("LP_NUM_THREADS", "2", 1);
const bool kFramesRegistered = (tr::bench::RegisterFrameBenchmarks(), true);
}  // namespace
