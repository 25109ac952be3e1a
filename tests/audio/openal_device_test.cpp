// The OpenAL Soft device on its "null" driver: real sources and buffers, mixed in real
// time into nothing.
#include <chrono>
#include <cstdlib>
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

TEST(OpenAlDevice, NoAudioDeviceMeansSilenceAndOneWarning) {
    UseTheNullDriver();
    LogCapture log;
    std::unique_ptr<SoundDevice> device = OpenAlSoundDevice::CreateOrNull("no such device");
    ASSERT_NE(dynamic_cast<NullSoundDevice*>(device.get()), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.Count("warning: no audio device"), 1);
}

}  // namespace
}  // namespace tr::test
