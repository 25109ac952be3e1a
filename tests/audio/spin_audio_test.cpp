// A spinning obstacle's loop: when it starts, how loud it is, and silence after Release.
#include <cmath>

#include "audio/audio.h"
#include "obstacles/spin_audio_controller.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"

namespace tr::test {
namespace {

class SpinAudioTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frame();
        // The runner stands still, far from the course and its own obstacles: only this
        // obstacle's distance changes.
        runner().gameObject().SetActive(false);
        runner().transform().SetPosition({0, 50000, 0});
        GameObject& root = scene().CreateObject("Spinner");
        spin = Ref<SpinAudioController>(&root.AddComponent<SpinAudioController>());
        spin->ClipName = eClip::Spinning;
        part = Ref<GameObject>(&root.AddChild("Blade"));
    }
    PlayerController& runner() { return *manager().PlayerController; }
    // Puts the moving part `d` units from the runner and runs a frame.
    void At(float d) {
        part->transform().SetPosition(runner().transform().position() +
                                      Vec3(0.6f * d, 0, 0.8f * d));
        Frame();
    }
    AudioSource* held() { return spin->AudioSource.get(); }
    int SpinningSources() {
        int n = 0;
        for (const Ref<AudioSource>& s : Audio::Instance().Sources)
            n += s->isPlaying() && s->clip() == Audio::Instance().Clip(eClip::Spinning);
        return n;
    }

    Ref<SpinAudioController> spin;
    Ref<GameObject> part;
};

struct VolumeCase {
    float distance;
    bool sounds;
    float volume;
};

class SpinVolume : public SpinAudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SpinVolume, FollowsTheRunnersDistance) {
    const VolumeCase c = GetParam();
    At(c.distance);
    if (!c.sounds) {
        EXPECT_EQ(held(), nullptr);
        return;
    }
    ASSERT_NE(held(), nullptr);
    EXPECT_TRUE(held()->isPlaying());
    EXPECT_TRUE(held()->loop());
    EXPECT_EQ(held()->clip(), Audio::Instance().Clip(eClip::Spinning));
    EXPECT_NEAR(held()->volume(), c.volume, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Distances, SpinVolume,
                         ::testing::Values(VolumeCase{1500, false, 0}, VolumeCase{1000, false, 0},
                                           VolumeCase{999, true, 100.0f / 999},
                                           VolumeCase{500, true, 0.2f}, VolumeCase{200, true, 0.5f},
                                           VolumeCase{100, true, 1}, VolumeCase{30, true, 1},
                                           VolumeCase{0, true, 1}));

TEST_F(SpinAudioTest, StartsOnceInRangeAndKeepsItsSourceAsTheRunnerLeaves) {
    At(1200);
    EXPECT_EQ(held(), nullptr);
    At(400);
    AudioSource* s = held();
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->volume(), 0.25f, 1e-5f);
    At(5000);  // never stopped by distance
    EXPECT_EQ(held(), s);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->volume(), 0.02f, 1e-5f);
}

TEST_F(SpinAudioTest, WaitsForAFreeSourceWhenThePoolIsFull) {
    std::vector<AudioSource*> loops;
    while (AudioSource* s = Audio::Instance().Play(eClip::Rolling, false)) {
        s->SetLoop(true);
        loops.push_back(s);
    }
    At(300);
    EXPECT_EQ(held(), nullptr);
    loops.back()->Stop();
    At(300);
    EXPECT_EQ(held(), loops.back());
}

TEST_F(SpinAudioTest, SilentWhileSoundIsOff) {
    Audio::Instance().SetSoundOn(false);
    At(50);
    EXPECT_EQ(held(), nullptr);
}

// The stopped source is free; the next sound that gets it must keep its own volume, and
// the obstacle must not start again when the runner comes back.
TEST_F(SpinAudioTest, AfterReleaseTheSourceIsLeftAloneForGood) {
    At(500);
    AudioSource* s = held();
    ASSERT_NE(s, nullptr);
    spin->Release();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(s->loop());

    // Whatever free source the next sound takes, make it this one.
    s->SetClip(Audio::Instance().Clip(eClip::Tap));
    s->Play();
    s->SetVolume(1);
    At(500);
    At(200);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);

    s->Stop();
    const int spinning = SpinningSources();
    At(10);
    At(10);
    EXPECT_EQ(held(), s);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(SpinningSources(), spinning);
}

// The streaming releases an obstacle just before destroying it, and the destruction releases
// it again: by then its stopped source may carry another sound, which must go on.
TEST_F(SpinAudioTest, ASecondReleaseLeavesTheSourcesNextSoundAlone) {
    // Every source busy but the last, which the obstacle then takes.
    while (AudioSource* other = Audio::Instance().Play(eClip::Rolling, false)) other->SetLoop(true);
    Audio::Instance().Sources.back()->Stop();
    At(300);
    AudioSource* s = held();
    ASSERT_NE(s, nullptr);
    spin->Release();
    AudioSource* cheer = Audio::Instance().Play(eClip::Cheer, false);
    ASSERT_EQ(cheer, s) << "the freed source is the only free one";
    scene().DestroyImmediate(spin->gameObject());
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip(), Audio::Instance().Clip(eClip::Cheer));
}

TEST_F(SpinAudioTest, ReleaseBeforeEverSoundingKeepsItSilent) {
    spin->Release();
    At(50);
    EXPECT_EQ(held(), nullptr);
}

// A tunnel destroyed at once (a level start over the menu course) takes its hum with it.
TEST_F(SpinAudioTest, DestroyingTheObstacleStopsItsLoop) {
    At(300);
    AudioSource* s = held();
    ASSERT_NE(s, nullptr);
    scene().DestroyImmediate(spin->gameObject());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(s->loop());
}

}  // namespace
}  // namespace tr::test
