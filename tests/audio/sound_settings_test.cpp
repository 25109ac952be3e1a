// The sound and music switches: what they start and stop, and what "SoundOn" keeps.
#include "tests/audio/audio_test_support.h"
#include "tests/support/game_fixture.h"

namespace tr::test {
namespace {

// Flips the sound and music switches and checks what plays, what falls silent and what reaches the
// store. Sound gates both new effects and music, and is kept under "SoundOn"; music has a second
// switch that lives only in memory. Music is heard only while both are on. Boot and Restart stand
// for a new launch on given or kept values, and the last test repeats the fresh install in the
// full game scene.
struct SavedCase {
    const char* name;
    bool has_key;
    int32_t stored;
    bool sound_on;
};

// SoundPlayerTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SavedSoundSetting : public SoundPlayerTest,
                          public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedSoundSetting, DecidesSoundAndMusicAndIsWrittenBack) {
    const SavedCase& c = GetParam();
    // SetUp has already booted once on an empty store. This replaces both engine and store, and
    // `store` then points at the new one.
    Boot(c.has_key ? std::map<std::string, int32_t>{{"SoundOn", c.stored}}
                   : std::map<std::string, int32_t>{});
    EXPECT_EQ(audio().SoundOn(), c.sound_on);
    EXPECT_EQ(audio().Music->isPlaying(), c.sound_on);
    if (c.sound_on) {
        EXPECT_EQ(audio().Music->clip(), audio().Clip(eClip::Music1));
    }
    EXPECT_EQ(audio().Play(eClip::Tap, false) != nullptr, c.sound_on);
    ASSERT_TRUE(store->HasKey("SoundOn"));
    // Only a stored 1 counts as on. Anything else is written back as 0, so 2 and -1 do not stay in
    // the store, and a missing key becomes 1.
    EXPECT_EQ(store->GetInt("SoundOn"), c.sound_on ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Store, SavedSoundSetting,
                         ::testing::Values(SavedCase{"FreshInstall", false, 0, true},
                                           SavedCase{"On", true, 1, true},
                                           SavedCase{"Off", true, 0, false},
                                           SavedCase{"Two", true, 2, false},
                                           SavedCase{"Negative", true, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundPlayerTest, SoundOffIsSavedAtOnceAndSurvivesARestart) {
    audio().SetSoundOn(false);
    // Read before any frame or shutdown, so the write must happen inside SetSoundOn.
    EXPECT_EQ(store->GetInt("SoundOn"), 0);
    EXPECT_FALSE(audio().Music->isPlaying());
    Restart();
    EXPECT_FALSE(audio().SoundOn());
    EXPECT_FALSE(audio().Music->isPlaying());
    audio().SetSoundOn(true);
    EXPECT_EQ(store->GetInt("SoundOn"), 1);
    EXPECT_TRUE(audio().Music->isPlaying());
}

TEST_F(SoundPlayerTest, EffectsAlreadyPlayingGoOnWhenSoundGoesOff) {
    AudioSource* steps = audio().Play(eClip::Footsteps, false);
    steps->SetLoop(true);
    audio().SetSoundOn(false);
    // Two seconds against a one-second clip: the source is still playing only because it loops.
    Frames(120);
    EXPECT_TRUE(steps->isPlaying());
    EXPECT_EQ(audio().Play(eClip::Hit, false), nullptr);
}

// Music switched off stays off when sound goes off and on again, in either order of the
// two switches; with music on, sound coming back starts Music1 again.
TEST_F(SoundPlayerTest, SoundBackOnLeavesMusicThatWasSwitchedOffSilent) {
    const struct {
        const char* order;
        bool music_first;
    } cases[] = {{"music off, then sound off", true}, {"sound off, then music off", false}};
    for (const auto& c : cases) {
        // Both switches start on again, so the first order cannot influence the second.
        Boot({});
        if (c.music_first) audio().SetMusicOn(false);
        audio().SetSoundOn(false);
        if (!c.music_first) audio().SetMusicOn(false);
        // The music switch is off by now in both orders, and turning sound on must respect it.
        audio().SetSoundOn(true);
        EXPECT_FALSE(audio().MusicOn()) << c.order;
        EXPECT_FALSE(audio().Music->isPlaying()) << c.order;
        EXPECT_EQ(store->GetInt("SoundOn"), 1) << c.order << ": the sound setting is still saved";
        // Sound is already on, so this switch alone has to start the music.
        audio().SetMusicOn(true);
        EXPECT_TRUE(audio().Music->isPlaying()) << c.order;
        EXPECT_EQ(audio().Music->clip(), audio().Clip(eClip::Music1)) << c.order;
    }
    // The last case left both switches on.
    audio().SetSoundOn(false);
    audio().SetSoundOn(true);
    EXPECT_TRUE(audio().Music->isPlaying()) << "music on: sound back starts it";
}

TEST_F(SoundPlayerTest, MusicOnPlaysOnlyWithSoundOnAndIsNotSaved) {
    audio().SetSoundOn(false);
    // Has no audible effect while sound is off.
    audio().SetMusicOn(true);
    EXPECT_FALSE(audio().Music->isPlaying());
    audio().SetSoundOn(true);
    audio().SetMusicOn(false);
    EXPECT_FALSE(audio().Music->isPlaying());
    // Sound stayed on, so the music returns at once and must still be looping.
    audio().SetMusicOn(true);
    EXPECT_TRUE(audio().Music->isPlaying());
    EXPECT_TRUE(audio().Music->loop());
    EXPECT_EQ(store->values().size(), 1u);  // "SoundOn" only
}

// The real scene: the sound player and its synthesised clips, on a fresh install.
class SoundInTheGame : public GameFixture {};

TEST_F(SoundInTheGame, FreshInstallPlaysTheSynthesisedMusic) {
    Frame();
    Audio& player = Audio::Instance();
    ASSERT_TRUE(player.Music);
    EXPECT_TRUE(player.Music->isPlaying());
    EXPECT_EQ(player.Music->clip()->name, "Music1");
    // The default of -1 tells a missing key from a stored value.
    EXPECT_EQ(store->GetInt("SoundOn", -1), 1);
    // Clips are looked up by enum value, so each slot must hold the clip named after its own
    // eClip; a table in another order would play the wrong sounds.
    for (int i = 0; i < kClipCount; ++i) {
        ASSERT_TRUE(player.Clips[size_t(i)]) << i;
        EXPECT_EQ(player.Clips[size_t(i)]->name, ToString(static_cast<eClip>(i)));
    }
}

}  // namespace
}  // namespace tr::test
