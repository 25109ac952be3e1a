// The OpenAL Soft device on its "null" driver: real sources and buffers, mixed in real
// time into nothing.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/openal_sound_device.h"
#include "tests/audio/audio_test_support.h"
#include "tests/support/game_fixture.h"

namespace tr::test {
namespace {

// OpenAL reads its driver list once, at its first use in the process.
void UseTheNullDriver() { ::setenv("ALSOFT_DRIVERS", "null", 1); }

class OpenAlPool : public SoundPlayerTest {
  protected:
    void SetUp() override {
        UseTheNullDriver();
        auto device = OpenAlSoundDevice::Open();
        ASSERT_NE(device, nullptr) << "OpenAL Soft's null driver did not open";
        Boot({}, std::move(device));
    }
};

TEST_F(OpenAlPool, HoldsSixteenLoopsDropsATapAndEndsAOneShot) {
    ASSERT_TRUE(audio().Music->isPlaying());
    HoldAllLooping();
    EXPECT_EQ(audio().Play(eClip::Tap, false), nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(Source(i).isPlaying()) << i;

    // Free one source: the tap gets it, plays, and ends by itself in real time.
    Source(9).Stop();
    EXPECT_FALSE(Source(9).isPlaying());
    AudioSource* tap = audio().Play(eClip::Tap, false);
    ASSERT_EQ(tap, &Source(9));
    EXPECT_TRUE(tap->isPlaying());
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (tap->isPlaying() && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(tap->isPlaying());
    EXPECT_TRUE(Source(8).isPlaying());  // the loops go on
}

// A clip still in the making: preparing it does not wait, and playing it waits for the
// worker making it; one nobody began is made where it is played.
TEST(OpenAlDevice, ClipsInTheMakingArePreparedLaterAndPlayWhenAsked) {
    UseTheNullDriver();
    auto device = OpenAlSoundDevice::Open();
    ASSERT_NE(device, nullptr) << "OpenAL Soft's null driver did not open";
    std::promise<void> started, prepared;
    std::shared_future<void> prepared_done = prepared.get_future().share();
    std::atomic<bool> prepare_returned_first{false};
    const auto music = SoundClip::MadeLater("Music1", [&] {
        started.set_value();
        // Released once PrepareClip has returned (or after a bound, when it waited).
        prepare_returned_first =
            prepared_done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        return TestClip(eClip::Music1, 1.0f);
    });
    std::thread worker([&] { music->Ready(); });
    started.get_future().wait();
    device->PrepareClip(music);
    prepared.set_value();

    const SoundDevice::SourceId source = device->CreateSource();
    device->SetClip(source, music);  // waits for the worker
    device->Play(source);
    worker.join();
    EXPECT_TRUE(prepare_returned_first.load());
    EXPECT_TRUE(device->IsPlaying(source));
    device->Update(1.0f / 60.0f);  // the prepared clip's buffer is the one already made

    std::thread::id maker;
    const auto tap = SoundClip::MadeLater("Tap", [&] {
        maker = std::this_thread::get_id();
        return TestClip(eClip::Tap, 0.1f);
    });
    device->SetClip(source, tap);
    device->Play(source);
    EXPECT_EQ(maker, std::this_thread::get_id());
    EXPECT_TRUE(device->IsPlaying(source));
    device->DestroySource(source);
}

TEST(OpenAlDevice, NoAudioDeviceMeansSilenceAndOneWarning) {
    UseTheNullDriver();
    LogCapture log;
    std::unique_ptr<SoundDevice> device = OpenAlSoundDevice::CreateOrNull("no such device");
    ASSERT_NE(dynamic_cast<NullSoundDevice*>(device.get()), nullptr);
    EXPECT_FALSE(device->audible()) << "the game makes no clips for it";
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.Count("warning: no audio device"), 1);
}

}  // namespace
}  // namespace tr::test
