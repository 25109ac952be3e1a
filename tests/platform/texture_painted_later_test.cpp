// Textures painted later: the painter runs once, for whichever reader comes first, and a
// reader on another thread meanwhile gets the painted pixels.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/mesh.h"

namespace tr::test {
namespace {

TEST(TexturePaintedLater, PaintedOnceOnFirstReadFromWhiteAndOpaque) {
    int runs = 0;
    auto t = Texture::PaintedLater(2, 1, [&](std::vector<uint8_t>& px) {
        ++runs;
        EXPECT_EQ(px, std::vector<uint8_t>(8, 255));
        px[0] = 10;  // the first texel's red
    });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->pixels()[0], 10);
    EXPECT_EQ(t->version(), 1u) << "painting is not a change";
    t->SetPixel(1, 0, 1, 2, 3, 4);
    EXPECT_EQ(t->pixels()[4], 1);
    EXPECT_EQ(t->version(), 2u);
    EXPECT_EQ(runs, 1);
}

// A worker is painting when the renderer's thread reads: it gets the worker's pixels.
TEST(TexturePaintedLater, AReaderWhileAnotherThreadPaintsWaitsForIt) {
    std::atomic<int> runs{0};
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    auto t = Texture::PaintedLater(1, 1, [&](std::vector<uint8_t>& px) {
        if (++runs == 1) started.set_value();
        released.wait();
        px[3] = 7;
    });
    std::thread worker([&] { t->Ready(); });
    started.get_future().wait();
    uint8_t alpha = 0;
    std::thread reader([&] { alpha = t->pixels()[3]; });
    release.set_value();
    worker.join();
    reader.join();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(alpha, 7);
}

}  // namespace
}  // namespace tr::test
