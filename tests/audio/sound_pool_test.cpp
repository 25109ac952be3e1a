// The effect pool: which source Play picks, what it drops, what a reused source keeps.
#include <set>

#include "tests/audio/audio_test_support.h"

namespace tr::test {
namespace {

// Plays clips through the pool of 16 effect sources on the silent device and checks which source
// Play hands out, when it gives null, and what a source carries into its next sound. An ordinary
// pick is the first source in Sources that is not playing, so the tests compare positions. A
// source comes free when its one-shot ends or it is stopped, while a looping one keeps its place.
TEST_F(SoundPlayerTest, StartMakesTheMusicAndSixteenEffectSourcesOnceOnItsOwnObject) {
    ASSERT_EQ(audio().Sources.size(), 16u);
    ASSERT_TRUE(audio().Music);
    EXPECT_TRUE(audio().Music->loop());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(&Source(i).gameObject(), &audio().gameObject());
    Frames(30);
    for (int i = 0; i < 40; ++i) audio().Play(eClip::Tap, false);
    // 17 sources, never more, however much is played.
    std::vector<AudioSource*> all;
    audio().gameObject().GetComponentsInChildren(all);
    EXPECT_EQ(all.size(), 17u);
    // The device keeps its own count, so a source left behind there would show even if the
    // components add up.
    EXPECT_EQ(static_cast<NullSoundDevice&>(engine->sound()).sourceCount(), 17u);
}

TEST_F(SoundPlayerTest, NothingPlaysBeforeTheSceneStart) {
    engine.reset();
    engine = std::make_unique<Engine>();
    // Boot is no use here, because it runs a frame and the player would then have its sources.
    Audio& player = engine->scene().CreateObject("Audio").AddComponent<Audio>();
    // With a clip in place, null cannot be put down to a missing clip.
    player.Clips[size_t(ClipIndex(eClip::Hit))] = TestClip(eClip::Hit, 1);
    EXPECT_EQ(player.Play(eClip::Hit, false), nullptr);
    EXPECT_EQ(player.Play(eClip::Hit, true), nullptr);
}

TEST_F(SoundPlayerTest, FullPoolDropsTheNewSoundAndCutsNoLoop) {
    HoldAllLooping();
    EXPECT_EQ(audio().Play(eClip::Tap, false), nullptr);
    // Two seconds, twice the length of the clip, so a source that had lost its loop would have
    // ended.
    Frames(120);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(Source(i).isPlaying()) << i;
        EXPECT_EQ(Source(i).clip(), audio().Clip(eClip::Rolling)) << i;
    }
}

TEST_F(SoundPlayerTest, TwoHitsInOneFrameGoToTwoSources) {
    AudioSource* a = audio().Play(eClip::Hit, false);
    // No frame runs in between: the first source must count as busy as soon as Play returns.
    AudioSource* b = audio().Play(eClip::Hit, false);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(PositionOf(a), 0);
    EXPECT_EQ(PositionOf(b), 1);
    EXPECT_TRUE(a->isPlaying() && b->isPlaying());
}

TEST_F(SoundPlayerTest, PlaySetsClipOneShotFullVolume) {
    AudioSource& first = Source(0);
    // Leftover settings on the source that is picked next, for Play to overwrite.
    first.SetLoop(true);
    first.SetVolume(0.2f);
    AudioSource* s = audio().Play(eClip::Shield, false);
    ASSERT_EQ(s, &first);
    EXPECT_EQ(s->clip(), audio().Clip(eClip::Shield));
    EXPECT_FALSE(s->loop());
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    const auto& dev = static_cast<NullSoundDevice&>(engine->sound()).source(s->sourceId());
    EXPECT_TRUE(dev.playing);
    EXPECT_FALSE(dev.loop);
    EXPECT_FLOAT_EQ(dev.volume, 1.0f);
}

// Source 3 holds Hit; source 4 plays Hit. only_one looks at the first holder only.
TEST_F(SoundPlayerTest, OnlyOneRestartsTheFirstHolderOrGivesNone) {
    // Fills positions 0 to 2, so the two hits land on 3 and 4.
    for (int i = 0; i < 3; ++i) audio().Play(eClip::Rolling, false)->SetLoop(true);
    AudioSource* third = audio().Play(eClip::Hit, false);
    AudioSource* fourth = audio().Play(eClip::Hit, false);
    ASSERT_EQ(PositionOf(third), 3);
    ASSERT_EQ(PositionOf(fourth), 4);

    // Source 3 playing Hit: not started twice.
    EXPECT_EQ(audio().Play(eClip::Hit, true), nullptr);

    // Source 3 idle but still holding Hit: restarted, though source 4 plays Hit.
    third->Stop();
    third->SetVolume(0.3f);
    EXPECT_EQ(audio().Play(eClip::Hit, true), third);
    EXPECT_TRUE(third->isPlaying());
    EXPECT_FLOAT_EQ(third->volume(), 1.0f);

    // No holder: an ordinary pick, the first free source.
    EXPECT_EQ(PositionOf(audio().Play(eClip::Dash, true)), 5);
}

TEST_F(SoundPlayerTest, AReusedSourceKeepsTheRunnersPitch) {
    AudioSource* steps = audio().Play(eClip::Footsteps, false);
    ASSERT_NE(steps, nullptr);
    steps->SetPitch(1.4f);
    steps->Stop();
    AudioSource* tap = audio().Play(eClip::Tap, false);
    ASSERT_EQ(tap, steps);
    // Play resets loop and volume but not pitch, so a caller that changes the pitch leaves it to
    // the next sound on that source.
    EXPECT_FLOAT_EQ(tap->pitch(), 1.4f);
    EXPECT_FLOAT_EQ(static_cast<NullSoundDevice&>(engine->sound()).source(tap->sourceId()).pitch,
                    1.4f);
}

TEST_F(SoundPlayerTest, AnEndedOneShotFreesItsSource) {
    AudioSource* tap = audio().Play(eClip::Tap, false);
    ASSERT_EQ(PositionOf(tap), 0);
    AudioSource* loop = audio().Play(eClip::Rolling, false);
    loop->SetLoop(true);
    Frames(3);  // 0.05 s of a 0.1 s clip
    EXPECT_TRUE(tap->isPlaying());
    // Eight frames in all, about 0.133 s, which is past the clip's 0.1 s.
    Frames(5);
    EXPECT_FALSE(tap->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
    // Position 0 is free again and comes before the loop at position 1.
    EXPECT_EQ(audio().Play(eClip::Hit, false), tap);
}

TEST_F(SoundPlayerTest, StopAllAudioSparesPositionSixAndTheMusic) {
    HoldAllLooping();
    audio().StopAllAudio();
    // Every source holds the same looping clip, so position 6 is spared for its place in the pool,
    // not for its sound.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Source(i).isPlaying(), i == 6) << i;
    EXPECT_TRUE(audio().Music->isPlaying());

    // With sound off it does nothing.
    Boot({});
    HoldAllLooping();
    audio().SetSoundOn(false);
    audio().StopAllAudio();
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(Source(i).isPlaying()) << i;
}

}  // namespace
}  // namespace tr::test
