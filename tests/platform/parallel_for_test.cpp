// Pieces shared over threads: each piece runs exactly once whatever the thread count, and
// a job of one thread runs on the caller's.
#include "platform/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace tr::test {
namespace {

TEST(ParallelFor, EveryPieceRunsOnce) {
    for (const auto& [count, threads] :
         {std::pair<size_t, unsigned>{0, 4}, {1, 4}, {7, 1}, {1000, 4}, {1000, 0}, {3, 16}}) {
        std::vector<std::atomic<int>> runs(count);
        ParallelFor(count, threads, [&](size_t i) { ++runs[i]; });
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(runs[i].load(), 1) << count << " pieces on " << threads << ", piece " << i;
    }
}

TEST(ParallelFor, OneThreadIsTheCallers) {
    const std::thread::id caller = std::this_thread::get_id();
    int elsewhere = 0;
    ParallelFor(50, 1, [&](size_t) { elsewhere += std::this_thread::get_id() != caller; });
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace
}  // namespace tr::test
