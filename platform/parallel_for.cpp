/*
 * Threads draw indices from one shared atomic counter until it reaches count, so a slow piece
 * holds up just the thread that runs it.
 */
#include "platform/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace tr {

void ParallelFor(size_t count, unsigned threads, const std::function<void(size_t)>& piece) {
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < count;) piece(i);
    };
    std::vector<std::thread> helpers;
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The caller counts as one: with threads 4, 8 cores and count 3, wanted is 3 and two helpers
    // start.
    const size_t wanted = std::min<size_t>({size_t(std::max(1u, threads)), size_t(cores), count});
    try {
        for (size_t k = 1; k < wanted; ++k) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer helpers: the others' pieces fall to those there are.
    }
#else
    (void)threads;
#endif
    work();
    for (std::thread& t : helpers) t.join();
}

}  // namespace tr
