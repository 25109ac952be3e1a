// Where the game's clips are made: ahead of play on a worker of the engine, the music first,
// and not at all for a device that nothing can hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/audio.h"
#include "content/clips/clips.h"
#include "content/game_scene.h"
#include "platform/engine.h"
#include "platform/null_sound_device.h"

namespace tr::test {
namespace {

TEST(ClipMaking, AheadOfPlayOnAWorkerInTheMakingOrderMusicFirst) {
    std::mutex m;
    std::vector<eClip> made;
    std::vector<std::thread::id> makers;
    std::promise<void> all_made;
    ClipSet clips;
    for (int i = 0; i < kClipCount; ++i) {
        const eClip c = static_cast<eClip>(i);
        clips[size_t(i)] = SoundClip::MadeLater(ToString(c), [&, c] {
            std::lock_guard<std::mutex> lock(m);
            made.push_back(c);
            makers.push_back(std::this_thread::get_id());
            if (made.size() == size_t(kClipCount)) all_made.set_value();
            return std::make_shared<const SoundClip>();
        });
    }
    {
        Engine engine;
        MakeClipsAhead(engine, clips);
        // Nothing here asks for a clip: the worker makes them all (a bound, not a timing).
        ASSERT_EQ(all_made.get_future().wait_for(std::chrono::seconds(60)),
                  std::future_status::ready);
    }
    EXPECT_EQ(made, std::vector<eClip>(ClipMakingOrder().begin(), ClipMakingOrder().end()));
    for (std::thread::id t : makers) EXPECT_NE(t, std::this_thread::get_id());
    EXPECT_EQ(made.front(), eClip::Music1);
    // The order names every clip once.
    std::vector<bool> seen(kClipCount, false);
    for (eClip c : made) seen[size_t(ClipIndex(c))] = true;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kClipCount);
}

TEST(ClipMaking, NoClipForADeviceNothingCanHear) {
    Engine engine;
    engine.SetSoundDevice(std::make_unique<NullSoundDevice>(/*for_missing_output=*/true));
    BuildGameScene(engine);
    for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60.0f);
    const Audio& audio = Audio::Instance();
    for (int i = 0; i < kClipCount; ++i) EXPECT_EQ(audio.Clips[size_t(i)], nullptr) << i;
    EXPECT_FALSE(audio.Music->HasClip());
    EXPECT_FALSE(audio.Music->isPlaying());
}

TEST(ClipMaking, AHeardDeviceGetsTheGamesClips) {
    Engine engine;
    BuildGameScene(engine);
    engine.Tick(1.0f / 60.0f);
    const Audio& audio = Audio::Instance();
    for (int i = 0; i < kClipCount; ++i) EXPECT_EQ(audio.Clips[size_t(i)], GameClips()[size_t(i)]);
    EXPECT_TRUE(audio.Music->isPlaying());
    EXPECT_EQ(audio.Music->clip(), GameClips()[size_t(ClipIndex(eClip::Music1))]);
}

}  // namespace
}  // namespace tr::test
