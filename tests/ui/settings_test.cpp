// The settings panel and the pause button: the time scale rules, the sound switch in the
// menu and in a level (footsteps), the music switch, the quality slider, the steady camera,
// the ghosts.
#include <cmath>
#include <map>
#include <optional>

#include "names/store_keys.h"
#include "runner/ghost_runner.h"
#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

// Drives the settings panel and the pause button in the real scene, then reads the result from the
// engine's time scale, the icons, the audio sources and the store. Most tests enter a level or
// stay in the main menu, press or tap the controls and check the state after each action. Tests
// over a table of starting conditions tear the game down and set it up again, so no case inherits
// the last one's state. A second fixture, built on the first, fills the store before the scene
// starts, which lets its tests restart the game on chosen or carried-over values.
class SettingsTest : public MenuFixture {
  protected:
    float TimeScale() { return engine->time().timeScale; }
    // The runner's rigidbody goes off before the level starts, so an obstacle or a pickup cannot
    // end the run or change it in the middle of a check. The index counts from zero.
    void Play(int level) {
        NoContacts();
        ui().EnterLevel(level);
        Frames(5);
    }
    // Null while the runner has no footsteps source, as in the menu, so a test must check the
    // pointer before it reads the volume.
    AudioSource* Footsteps() { return runner().GetFootstepsSound().get(); }
};

// Each step is a direct call of the screen's handler, not a tap, so a sequence does not depend on
// which buttons can be reached at that moment.
enum class Step { Pause, OpenSettings, CloseSettings };

// Pause is a toggle, so two presses end at 1. Closing the settings sets 1 whatever went before:
// pause, open, close gives 0, 0, 1 and does not return to the pause.
TEST_F(SettingsTest, PauseAndSettingsSetTheTimeScale) {
    const struct {
        const char* name;
        bool in_level;
        std::vector<Step> steps;
        float scale;
        bool main_menu;
    } cases[] = {
        {"pause from running", true, {Step::Pause}, 0, false},
        {"pause from paused", true, {Step::Pause, Step::Pause}, 1, false},
        {"settings in a level", true, {Step::OpenSettings}, 0, false},
        {"settings closed in a level", true, {Step::OpenSettings, Step::CloseSettings}, 1, false},
        {"settings opened and closed while paused",
         true,
         {Step::Pause, Step::OpenSettings, Step::CloseSettings},
         1,
         false},
        {"settings in the menu", false, {Step::OpenSettings}, 0, false},
        {"settings closed in the menu", false, {Step::OpenSettings, Step::CloseSettings}, 1, true},
    };
    for (const auto& c : cases) {
        TearDown();  // a fresh game for each case
        SetUp();
        // Without this the case stays in the main menu that SetUp leaves on screen.
        if (c.in_level) Play(2);
        for (Step s : c.steps) {
            if (s == Step::Pause) ui().PausePressed();
            if (s == Step::OpenSettings) ui().SettingsPressed();
            if (s == Step::CloseSettings) ui().BackFromSettingsPressed();
        }
        EXPECT_EQ(TimeScale(), c.scale) << c.name;
        EXPECT_EQ(Shown(ui().MainMenu), c.main_menu) << c.name;
        EXPECT_EQ(Shown(ui().Stats), c.in_level) << c.name << ": the HUD stays in a level";
    }
}

TEST_F(SettingsTest, NothingMovesWhilePausedAndEscResumes) {
    Play(0);
    const float before = runner().Distance;
    driver->PressKey(Key::Escape);  // the HUD's back: pause
    ASSERT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(Shown(ui().PausedPanel));
    Frames(30);
    // Read after 30 paused frames, so both distances compared lie inside the pause and movement in
    // the frame of the key press does not count. Exact equality is meant: at time scale 0 not even
    // a small step is allowed.
    const float paused_at = runner().Distance;
    Frames(30);
    EXPECT_EQ(runner().Distance, paused_at) << "nothing moves while paused";
    driver->PressKey(Key::Escape);  // the pause panel's back: resume
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Shown(ui().PausedPanel));
    Frames(10);
    EXPECT_GT(runner().Distance, before);
}

TEST_F(SettingsTest, SoundSwitchInTheMenuChangesTheSettingAndTheIconsOnly) {
    ui().SettingsPressed();
    ASSERT_TRUE(Shown(ui().SoundOnIcon));
    Tap(ui().SettingsPanel, "Sound");
    EXPECT_FALSE(audio().SoundOn());
    EXPECT_EQ(store->GetInt(store_keys::kSoundOn), 0);
    EXPECT_FALSE(Shown(ui().SoundOnIcon));
    EXPECT_TRUE(Shown(ui().SoundOffIcon));
    EXPECT_EQ(Footsteps(), nullptr) << "no footsteps in the menu";
    Tap(ui().SettingsPanel, "Sound");
    EXPECT_TRUE(audio().SoundOn());
    EXPECT_TRUE(Shown(ui().SoundOnIcon));
    // Turning the sound back on must not create a footsteps source where no run is under way.
    EXPECT_EQ(Footsteps(), nullptr);
}

TEST_F(SettingsTest, SoundSwitchInALevelStopsAndRestartsTheFootsteps) {
    Play(1);
    // The same source is kept through both toggles: the switch silences it through its volume, so
    // this pointer sees 1, then 0, then 1.
    AudioSource* steps = Footsteps();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->volume(), 1.0f);
    Tap(ui().Stats, "Settings");
    Tap(ui().SettingsPanel, "Sound");
    EXPECT_EQ(steps->volume(), 0.0f);
    Tap(ui().SettingsPanel, "Sound");
    EXPECT_EQ(steps->volume(), 1.0f);
    Tap(ui().SettingsPanel, "Back");
    EXPECT_TRUE(Shown(ui().Stats));
    EXPECT_FALSE(Shown(ui().MainMenu));
}

TEST_F(SettingsTest, SoundBackOnDuringTheWinSequenceLeavesNoFootstepsOnTheRoundOverScreen) {
    Play(0);
    // Puts the runner 0.01 short of the point one segment before the course's end, so a single
    // frame's movement carries it into the win sequence.
    runner().Distance =
        manager().TunnelGenerator->GetMaxDistance() - TunnelGenerator::SegmentLength - 0.01f;
    Frame();
    ASSERT_TRUE(runner().IsWinSequence());
    ui().SettingsPressed();  // the HUD's settings button still works here
    // Off and on again leaves the setting as it was, but the second press is the one that could
    // give the footsteps their volume back during the win sequence.
    ui().ToggleSoundPressed();
    ui().ToggleSoundPressed();
    ui().BackFromSettingsPressed();
    ASSERT_TRUE(audio().SoundOn());
    // The bound makes a win sequence that never ends fail at the next assertion instead of hanging
    // the test.
    for (int i = 0; i < 600 && !manager().IsGameOver; ++i) Frame();
    ASSERT_TRUE(ui().IsRoundOverVisible());
    Frames(30);
    // Searches every source by its clip and not through the runner, so a source the runner has let
    // go of is found too. One that still plays at volume 0 passes.
    for (const Ref<AudioSource>& s : audio().Sources)
        if (s->isPlaying() && s->clip() == audio().Clip(eClip::Footsteps)) {
            EXPECT_EQ(s->volume(), 0.0f) << "footsteps heard over the round-over screen";
        }
}

TEST_F(SettingsTest, MusicSwitchStartsAndStopsTheMusic) {
    ui().SettingsPressed();
    Tap(ui().SettingsPanel, "Music");
    EXPECT_FALSE(audio().Music->isPlaying());
    EXPECT_TRUE(Shown(ui().MusicOffIcon));
    EXPECT_FALSE(Shown(ui().MusicOnIcon));
    EXPECT_FALSE(store->HasKey("MusicOn")) << "not saved";
    Tap(ui().SettingsPanel, "Music");
    EXPECT_TRUE(audio().Music->isPlaying());
    EXPECT_TRUE(Shown(ui().MusicOnIcon));
}

TEST_F(SettingsTest, QualitySliderSelectsItsValueTruncated) {
    const struct {
        float value;
        int level;
    } cases[] = {{1.9f, 1}, {0.2f, 0}, {2.5f, 2}, {3.0f, 3}, {0.99f, 0}};
    ui().SettingsPressed();
    for (const auto& c : cases) {
        // No case expects -1, so a slider that fails to write its level cannot pass on a value
        // left from before.
        engine->settings().qualityLevel = -1;
        ui().QualitySlider->SetValue(c.value);
        EXPECT_EQ(engine->settings().qualityLevel, c.level) << c.value;
    }
    EXPECT_FALSE(store->HasKey("Quality")) << "not saved";
}

TEST_F(SettingsTest, QualitySliderLeftEndIsAutoAndAnyLevelTurnsItOff) {
    AppSettings& settings = engine->settings();
    ASSERT_TRUE(settings.qualityAuto) << "a desktop starts at Auto";
    ui().SettingsPressed();
    EXPECT_EQ(ui().QualitySlider->value(), UIController::kAutoQualityPosition);
    EXPECT_EQ(ui().QualitySlider->minValue, UIController::kAutoQualityPosition);
    // Truncation goes towards zero, so -0.5 selects level 0, just as 0.2 does; Auto needs the left
    // end itself, -1.
    const struct {
        float value;
        bool automatic;
        int level;  // -1: the level it had
    } cases[] = {{0.2f, false, 0}, {-1, true, -1}, {-0.5f, false, 0}, {2.5f, false, 2},
                 {-1, true, -1},   {3, false, 3},  {1.0f, false, 1}};
    for (const auto& c : cases) {
        // A known level before each case shows that choosing Auto leaves the level alone: after -1
        // it must still be 1.
        settings.qualityLevel = 1;
        ui().QualitySlider->SetValue(c.value);
        EXPECT_EQ(settings.qualityAuto, c.automatic) << c.value;
        EXPECT_EQ(settings.qualityLevel, c.level < 0 ? 1 : c.level) << c.value;
    }
    // Reopened, the slider shows what is in use: the level, or Auto at the left end.
    for (const bool automatic : {false, true}) {
        // The settings change here without the slider being told, so it can only show the right
        // value if opening the panel reads them again.
        settings.qualityAuto = automatic;
        settings.qualityLevel = 1;
        ui().BackFromSettingsPressed();
        ui().SettingsPressed();
        EXPECT_EQ(ui().QualitySlider->value(), automatic ? -1.0f : 1.0f) << automatic;
    }
    // The arrows step from Low to Auto and back.
    ui().QualitySlider->SetValue(0);
    ui().QualitySlider->Step(-1);
    EXPECT_TRUE(settings.qualityAuto);
    ui().QualitySlider->Step(+1);
    EXPECT_FALSE(settings.qualityAuto);
    EXPECT_EQ(settings.qualityLevel, 0);
    // Walks the whole store, so a quality value saved under any other key would be caught. The two
    // keys named are allowed, not required.
    for (auto& [key, value] : store->values())
        EXPECT_TRUE(key == "Runs" || key == "SoundOn") << "saved: " << key;
}

}  // namespace
}  // namespace tr::test

namespace tr::test {
namespace {

// The steady camera switch: off on a fresh install, kept under its own key at every toggle and
// read back at the next start, beside the game's own keys, which it leaves as they are.
class SteadyCameraSetting : public SettingsTest {
  protected:
    // Runs as part of SetUp, in time for the game to read the values as it starts. A test's first
    // SetUp finds the map empty, so a test that wants stored values fills it and then calls
    // TearDown and SetUp itself.
    void BeforeScene() override {
        for (const auto& [key, value] : saved) store->SetInt(key, value);
    }
    // Closes the game and starts it again on what the store holds.
    void Restart() {
        // Copied before TearDown, so the values do not depend on the old store outliving the game.
        saved = store->values();
        TearDown();
        SetUp();
    }
    // What the next SetUp writes into the store. TearDown does not empty it, so a test that loops
    // over cases must clear it.
    std::map<std::string, int32_t> saved;
};

TEST_F(SteadyCameraSetting, WhatTheStoreHoldsDecidesItAtTheStart) {
    const struct {
        const char* what;
        // Empty means the key is absent, which is a different case from a stored 0 even though
        // both leave the switch off.
        std::optional<int32_t> stored;
        bool on;
    } cases[] = {{"a fresh install", {}, false},
                 {"1", 1, true},
                 {"0", 0, false},
                 {"2", 2, false},
                 {"-1", -1, false}};
    for (const auto& c : cases) {
        saved.clear();
        if (c.stored) saved[store_keys::kSteadyCamera] = *c.stored;
        TearDown();
        SetUp();
        EXPECT_EQ(runner().SteadyCamera, c.on) << c.what;
        EXPECT_EQ(store->HasKey(store_keys::kSteadyCamera), c.stored.has_value())
            << c.what << ": reading writes nothing";
        ui().SettingsPressed();
        EXPECT_EQ(Shown(ui().SteadyCameraOnIcon), c.on) << c.what;
        EXPECT_EQ(Shown(ui().SteadyCameraOffIcon), !c.on) << c.what;
    }
}

TEST_F(SteadyCameraSetting, TheSwitchIsSavedAtOnceAndSurvivesARestartBesideTheGamesKeys) {
    saved = {{"BestRound", 6}, {"Rings", 250}, {"SkinInUse", 5}, {"skin5", 1}, {"SoundOn", 0}};
    TearDown();
    SetUp();
    // Taken from the store after the start and not from the map above, so keys the game writes
    // while starting belong to the baseline.
    std::map<std::string, int32_t> game_keys = store->values();
    ASSERT_FALSE(runner().SteadyCamera);
    // What the store holds besides the switch's own key.
    auto others = [&] {
        // Works on a copy, so erasing the key leaves the store itself untouched. The store is
        // looked up at each call, which keeps this usable after a restart.
        std::map<std::string, int32_t> values = store->values();
        values.erase(store_keys::kSteadyCamera);
        return values;
    };

    ui().SettingsPressed();
    Tap(ui().SettingsPanel, "SteadyCamera");
    EXPECT_TRUE(runner().SteadyCamera);
    EXPECT_EQ(store->GetInt(store_keys::kSteadyCamera), 1);
    EXPECT_TRUE(Shown(ui().SteadyCameraOnIcon));
    EXPECT_FALSE(Shown(ui().SteadyCameraOffIcon));
    EXPECT_EQ(others(), game_keys) << "the switch writes its own key only";
    manager().SaveGame();
    EXPECT_EQ(store->GetInt(store_keys::kSteadyCamera), 1) << "a save of the game leaves it";
    // The baseline is taken again because saving the game may write keys of its own.
    game_keys = others();

    Restart();
    EXPECT_TRUE(runner().SteadyCamera);
    EXPECT_EQ(manager().BestRound, 6);
    EXPECT_EQ(manager().Rings(), 250);
    EXPECT_FALSE(audio().SoundOn());

    // Switched off during a level: the run goes on with the game's own camera.
    Play(1);
    ui().SettingsPressed();
    Tap(ui().SettingsPanel, "SteadyCamera");
    EXPECT_FALSE(runner().SteadyCamera);
    EXPECT_EQ(store->GetInt(store_keys::kSteadyCamera), 0);
    Restart();
    EXPECT_FALSE(runner().SteadyCamera);
    // Off is stored as 0; the key is not removed.
    EXPECT_TRUE(store->HasKey(store_keys::kSteadyCamera));
    EXPECT_EQ(others(), game_keys);
}

// The Ghosts switch: on on a fresh install and for anything but 0, kept under its own key at
// every toggle; turned off during a level it takes a running ghost away at once. A ghost
// also goes when its level is left for the menu.
TEST_F(SteadyCameraSetting, GhostsAreOnUnlessTheStoreHoldsZero) {
    const struct {
        const char* what;
        std::optional<int32_t> stored;
        bool on;
    } cases[] = {{"a fresh install", {}, true}, {"1", 1, true}, {"0", 0, false}, {"2", 2, true}};
    for (const auto& c : cases) {
        saved.clear();
        if (c.stored) saved[store_keys::kGhosts] = *c.stored;
        TearDown();
        SetUp();
        EXPECT_EQ(manager().GhostsOn, c.on) << c.what;
        // A default of on is not written back: a key that was absent stays absent.
        EXPECT_EQ(store->HasKey(store_keys::kGhosts), c.stored.has_value()) << c.what;
        ui().SettingsPressed();
        EXPECT_EQ(Shown(ui().GhostsOnIcon), c.on) << c.what;
        EXPECT_EQ(Shown(ui().GhostsOffIcon), !c.on) << c.what;
    }
}

TEST_F(SteadyCameraSetting, TheGhostsSwitchIsSavedAndHidesARunningGhost) {
    saved = {{"BestRound", 3}, {"Rings", 40}};
    TearDown();
    SetUp();
    const std::map<std::string, int32_t> game_keys = store->values();
    Play(1);
    GhostRunner& ghost = *manager().Ghost;
    // A made-up recording of 600 steps of 1/60, 10 in sum, far more than the three frames below
    // can use up. If the ghost stops, the switch did it and not the end of the recording.
    ghost.Begin({runner().Motion(),
                 std::vector<RunnerStep>(600, RunnerStep{1.0f / 60, false, 0, 0, false})});
    Frames(3);
    ASSERT_TRUE(ghost.Running());
    ASSERT_TRUE(ghost.gameObject().activeSelf());

    ui().SettingsPressed();
    Tap(ui().SettingsPanel, "Ghosts");
    EXPECT_FALSE(manager().GhostsOn);
    EXPECT_FALSE(ghost.Running());
    EXPECT_FALSE(ghost.gameObject().activeSelf()) << "gone at once";
    EXPECT_EQ(store->GetInt(store_keys::kGhosts), 0);
    std::map<std::string, int32_t> others = store->values();
    others.erase(store_keys::kGhosts);
    EXPECT_EQ(others, game_keys) << "the switch writes its own key only";
    Restart();
    EXPECT_FALSE(manager().GhostsOn);
    ui().SettingsPressed();
    Tap(ui().SettingsPanel, "Ghosts");
    EXPECT_TRUE(manager().GhostsOn);
    EXPECT_EQ(store->GetInt(store_keys::kGhosts), 1);

    // A ghost goes with its level when the player goes home from the pause.
    ui().BackFromSettingsPressed();
    // The settings had to be closed first: while they are open the time scale is 0 and neither the
    // runner nor the ghost would move.
    Play(1);
    // Fetched anew, since the restart above rebuilt the game and the earlier reference belongs to
    // the old one.
    GhostRunner& again = *manager().Ghost;
    again.Begin({runner().Motion(),
                 std::vector<RunnerStep>(600, RunnerStep{1.0f / 60, false, 0, 0, false})});
    Frames(3);
    ASSERT_TRUE(again.Running());
    ui().PausePressed();
    ui().HomeFromPausePressed();
    // A few frames of the menu course show that the ghost stays away and is not started again
    // there.
    Frames(3);
    EXPECT_FALSE(again.Running());
    EXPECT_FALSE(again.gameObject().activeSelf());
}

}  // namespace
}  // namespace tr::test
