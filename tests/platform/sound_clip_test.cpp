// Clips made later: the maker runs once, on whichever thread needs the samples first, and
// every other thread that needs them meanwhile waits for that run. And the engine's worker
// threads, stopped and waited for when the engine goes.
#include "platform/sound_clip.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

#include "platform/engine.h"

namespace tr::test {
namespace {

// A made clip of three samples at 22050 Hz.
std::shared_ptr<const SoundClip> Three() {
    auto c = std::make_shared<SoundClip>();
    c->name = "made";
    c->sampleRate = 22050;
    c->samples = {1, 2, 3};
    return c;
}

TEST(SoundClipMadeLater, TheNameAtOnceTheSamplesOnFirstNeedFromTheMadeClip) {
    int runs = 0;
    const auto clip = SoundClip::MadeLater("Tap", [&] {
        ++runs;
        return Three();
    });
    EXPECT_EQ(clip->name, "Tap");
    EXPECT_FALSE(clip->IsReady());
    EXPECT_EQ(runs, 0);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 22050.0f);  // length makes it
    EXPECT_TRUE(clip->IsReady());
    EXPECT_EQ(clip->samples, (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_EQ(clip->name, "Tap") << "the clip keeps its own name";
    clip->Ready();
    EXPECT_EQ(runs, 1);

    // A clip made at once is ready from the start.
    EXPECT_TRUE(Three()->IsReady());
}

TEST(SoundClipMadeLater, ManyThreadsAskingAtOnceShareOneRun) {
    std::atomic<int> runs{0};
    const auto clip = SoundClip::MadeLater("Hit", [&] {
        ++runs;
        return Three();
    });
    std::promise<void> go;
    std::shared_future<void> start = go.get_future().share();
    std::vector<std::thread> askers;
    std::vector<std::vector<int16_t>> seen(8);
    for (auto& s : seen)
        askers.emplace_back([&clip, &s, start] {
            start.wait();
            s = clip->Ready().samples;
        });
    go.set_value();
    for (auto& t : askers) t.join();
    EXPECT_EQ(runs.load(), 1);
    for (const auto& s : seen) EXPECT_EQ(s, (std::vector<int16_t>{1, 2, 3}));
}

TEST(SoundClipMadeLater, OneNoOneBeganIsMadeByTheThreadThatAsks) {
    std::thread::id maker;
    const auto clip = SoundClip::MadeLater("Dash", [&] {
        maker = std::this_thread::get_id();
        return Three();
    });
    clip->Ready();
    EXPECT_EQ(maker, std::this_thread::get_id());
}

// A worker is in the middle of making the clip when another thread needs it: that thread
// gets the worker's samples, and the maker has run once.
TEST(SoundClipMadeLater, AskingWhileAnotherThreadMakesItWaitsForThatRun) {
    std::atomic<int> runs{0};
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    const auto clip = SoundClip::MadeLater("Music1", [&] {
        if (++runs == 1) started.set_value();
        released.wait();
        return Three();
    });
    std::thread worker([&] { clip->Ready(); });
    started.get_future().wait();
    std::vector<int16_t> seen;
    std::thread player([&] { seen = clip->Ready().samples; });
    release.set_value();
    worker.join();
    player.join();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(seen, (std::vector<int16_t>{1, 2, 3}));
}

TEST(EngineWorker, StoppedAndWaitedForWhenTheEngineGoes) {
    std::atomic<bool> running{false}, ended{false};
    std::thread::id worker;
    {
        Engine engine;
        engine.StartWorker([&](const std::atomic<bool>& stop) {
            worker = std::this_thread::get_id();
            running = true;
            while (!stop.load()) std::this_thread::yield();
            ended = true;
        });
        while (!running.load()) std::this_thread::yield();
    }
    EXPECT_TRUE(ended.load()) << "the engine is gone only after its worker";
    EXPECT_NE(worker, std::this_thread::get_id());
}

}  // namespace
}  // namespace tr::test
