#pragma once
// Independent pieces of one job shared out over a few threads, the caller's among them, and
// waited for. Where the build has no threads (a web page built without them), or none can be
// started, the caller does every piece itself: the results are the same either way.
#include <cstddef>
#include <functional>

namespace tr {

// Calls `piece(i)` once for each i in 0..count-1, on up to `threads` threads at once.
void ParallelFor(size_t count, unsigned threads, const std::function<void(size_t)>& piece);

}  // namespace tr
