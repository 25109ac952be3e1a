/*
 * Runs the real game scene frame by frame and checks the rules around a level: the state a fresh
 * install starts in, what starting, ending and advancing a level change, the timer that blocks
 * input, and the frame-rate check on phones. The tests call the manager directly, then read the
 * outcome from its fields, the UI objects, the key-value store, the analytics reports and the
 * captured log. A run opens with StartGame or NextRound and closes with GameOver, and several
 * tests chain these calls because the balance, the best round and the report list carry over from
 * one run to the next.
 */
#include <algorithm>

#include "platform/random.h"
#include "platform/ui_layer.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

class GameManagerTest : public GameFixture {
  protected:
    UIController& ui() { return archon().UIController(); }
    // Counts over the whole report list of the test, not just the last run, so a repeated event
    // shows up as a higher number.
    int Reports(const std::string& event) const {
        return static_cast<int>(std::count_if(analytics->reports.begin(), analytics->reports.end(),
                                              [&](auto& r) { return r.event == event; }));
    }
};

TEST_F(GameManagerTest, FreshInstallStartsOnTheMenuCourseWithDefaults) {
    Frame();
    GameManager& gm = manager();
    EXPECT_EQ(gm.Rings(), 0);
    EXPECT_EQ(gm.BestRound, 0);
    EXPECT_EQ(gm.SkinInUse, 0);
    for (int i = 0; i < GameManager::kSkinCount; ++i)
        EXPECT_EQ(gm.OwnedSkins[static_cast<size_t>(i)], i < 2 ? 1 : 0) << "skin " << i;
    // The menu course takes a round from 50 to 199; the upper bound is exclusive.
    EXPECT_GE(gm.Round, 50);
    EXPECT_LT(gm.Round, 200);
    EXPECT_FALSE(gm.BonusRound());
    EXPECT_FALSE(gm.GameStarted);
    EXPECT_TRUE(gm.TunnelGenerator) << "a menu course exists";
    EXPECT_TRUE(archon().IsInputBlocked());
    // At 1e9 neighbouring floats are 64 apart, so subtracting a step of a fraction of a second
    // rounds back to the same value and the block does not run down.
    EXPECT_FLOAT_EQ(archon().InputBlockTimer, 1e9f - 0.0f) << "blocked until a level starts";
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store->GetInt("Runs", -1), 0);
    for (auto& [key, value] : store->values())
        EXPECT_TRUE(key == "Runs" || key == "SoundOn") << "unexpected key " << key;
    // The application object's log lines, in order.
    auto awake = std::find(log.lines.begin(), log.lines.end(), "info: Archon is awake");
    auto started = std::find(log.lines.begin(), log.lines.end(), "info: Archon has started");
    // Both lines must be found before their order is compared: a missing second line would be the
    // end iterator, and the comparison below would still pass.
    ASSERT_NE(awake, log.lines.end());
    ASSERT_NE(started, log.lines.end());
    EXPECT_LT(awake, started);
}

TEST_F(GameManagerTest, StartGameSetsBonusFlagTutorialsSeedAndReport) {
    Frame();
    // The bonus levels 7, 15 and 23 are the 8th, 16th and 24th counted from one; level 8 checks
    // that the one right after a bonus level is ordinary.
    struct Case {
        int level;
        bool bonus;
        bool hints;
    } cases[] = {{0, false, true},
                 {7, true, false},
                 {8, false, false},
                 {15, true, false},
                 {23, true, false}};
    for (const Case& c : cases) {
        // Level 0 switches the hint on, so it is cleared before each case to show what this start
        // alone does.
        ui().Tut1->SetActive(false);
        manager().StartGame(c.level);
        EXPECT_EQ(manager().BonusRound(), c.bonus) << "level " << c.level;
        EXPECT_EQ(ui().Tut1->activeSelf(), c.hints) << "only level 0 plays the hints";
        EXPECT_EQ(manager().Round, c.level);
        EXPECT_TRUE(manager().GameStarted);
        EXPECT_FALSE(manager().IsGameOver);
        EXPECT_FLOAT_EQ(archon().InputBlockTimer, 1.0f);
        EXPECT_EQ(analytics->reports.back().event, "level_started");
        EXPECT_EQ(analytics->reports.back().level, std::to_string(c.level + 1));
    }
}

TEST_F(GameManagerTest, SameLevelSameDrawsWhateverTheGeneratorHeld) {
    Frame();
    // The two starts begin from different generator states, so equal draws afterwards mean that
    // StartGame seeds the generator itself.
    Random::Global().Seed(12345);
    Random::Global().Next();
    manager().StartGame(5);
    const uint32_t first = Random::Global().Next();
    Random::Global().Seed(999);
    manager().StartGame(5);
    EXPECT_EQ(Random::Global().Next(), first);
}

TEST_F(GameManagerTest, EachStartReplacesTheTunnelAtOnce) {
    Frame();
    // The reference tests false once its object is destroyed. No frame runs between the start and
    // the check, so destruction put off to the end of a frame would fail here.
    Ref<TunnelGenerator> menu = manager().TunnelGenerator;
    manager().StartGame(0);
    EXPECT_FALSE(menu) << "destroyed immediately, not at the end of the frame";
    EXPECT_TRUE(manager().TunnelGenerator);
}

TEST_F(GameManagerTest, GameOverCountsOnceAndAddsTheBonusOnlyOnAWin) {
    Frame();
    manager().StartGame(2);
    manager().PlayerController->SetTotalRings(12);
    manager().GameOver(false);
    EXPECT_EQ(manager().Rings(), 0) << "a lost run adds nothing";
    EXPECT_TRUE(manager().IsGameOver);
    EXPECT_FALSE(manager().GameStarted);
    EXPECT_FLOAT_EQ(archon().InputBlockTimer, 1000000.0f);
    EXPECT_TRUE(ui().IsRoundOverVisible());
    manager().GameOver(true);  // a win after the loss changes nothing
    EXPECT_EQ(manager().Rings(), 0);
    EXPECT_EQ(Reports("level_finished"), 1);
    const auto& r = analytics->reports.back();
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.score, 12.0f);
    EXPECT_EQ(r.level, "3");

    // A new start clears the game-over state, so the next GameOver counts again.
    manager().StartGame(2);
    PlayerController& runner = *manager().PlayerController;
    runner.SetTotalRings(30);
    manager().GameOver(true);
    // The loss left the balance at 0, so it now equals exactly what this win paid.
    EXPECT_EQ(manager().Rings(), runner.GetTotalRingsWithBonus());
    EXPECT_EQ(ui().OwnedRingsText->text, std::to_string(manager().Rings()) + "x")
        << "the balance label follows";
    EXPECT_EQ(analytics->reports.back().score, 30.0f) << "the score is the plain ring count";
    EXPECT_TRUE(analytics->reports.back().completed);
    EXPECT_EQ(store->GetInt("Rings", -1), manager().Rings()) << "a win is saved at once";
}

TEST_F(GameManagerTest, NextRoundAdvancesSavesAndStarts) {
    Frame();
    struct Case {
        int round, best, want_round, want_best;
    } cases[] = {{4, 4, 5, 5}, {2, 9, 3, 9}};
    // In the first case round 5 passes the best of 4 and raises it; in the second round 3 stays
    // below 9, which must not be lowered.
    for (const Case& c : cases) {
        manager().Round = c.round;
        manager().BestRound = c.best;
        manager().NextRound();
        EXPECT_EQ(manager().Round, c.want_round);
        EXPECT_EQ(manager().BestRound, c.want_best);
        EXPECT_EQ(store->GetInt("BestRound", -1), c.want_best);
        EXPECT_TRUE(manager().GameStarted);
        EXPECT_EQ(analytics->reports.back().level, std::to_string(c.want_round + 1));
    }
}

// The top three levels won one after another: the last one has no next level, so it is played
// again, and the best round stored is one the loader takes back.
TEST_F(GameManagerTest, TheLastLevelsNextLevelIsItself) {
    Frame();
    const int last = GameManager::kLastLevel;
    manager().StartGame(last - 2);
    const int want[] = {last - 1, last, last};
    for (int expected : want) {
        Frames(30);
        manager().GameOver(true);
        manager().NextRound();
        EXPECT_EQ(manager().Round, expected);
        EXPECT_EQ(manager().BestRound, expected);
        EXPECT_EQ(store->GetInt("BestRound", -1), expected);
        EXPECT_TRUE(manager().GameStarted);
    }
    Frames(30);  // the last level's course, generated again, runs
    // Cleared in memory, so the value checked below can only have come from the store.
    manager().BestRound = 0;
    manager().LoadGame();
    EXPECT_EQ(manager().BestRound, last) << "the stored best round loads back";
    EXPECT_EQ(log.Count("warning:"), 0);
}

TEST_F(GameManagerTest, UnlockSkinOwnsIt) {
    Frame();
    manager().UnlockSkin(7);
    EXPECT_EQ(manager().OwnedSkins[7], 1);
}

// Input-block regimes of the application object, counted in physics steps of 0.02 s.
TEST_F(GameManagerTest, InputBlockCountsDownInPhysicsTimeOnly) {
    Frame(0.02f);
    manager().StartGame(1);
    // Each frame lasts one physics step, so 49 steps leave about 0.02 of the 1 second; two more
    // take the timer below zero, with room for float rounding.
    Frames(49, 0.02f);
    EXPECT_TRUE(archon().IsInputBlocked()) << "blocked for the first second";
    Frames(2, 0.02f);
    EXPECT_FALSE(archon().IsInputBlocked());
    const float rest = archon().InputBlockTimer;
    EXPECT_LT(rest, 0.0f);
    // The countdown stops at the first negative value, so it overshoots by one step at most; the
    // extra 1e-6 allows for rounding.
    EXPECT_GE(rest, -0.02f - 1e-6f);
    Frames(10, 0.02f);
    EXPECT_EQ(archon().InputBlockTimer, rest) << "once negative it no longer changes";

    archon().BlockInput(0);
    // Zero already lets input through but still counts down once, to -0.02, whereas a timer that
    // starts negative, like the -3 below, is left alone.
    EXPECT_FALSE(archon().IsInputBlocked()) << "0 is not blocked";
    Frame(0.02f);
    EXPECT_NEAR(archon().InputBlockTimer, -0.02f, 1e-6);

    archon().BlockInput(-3);
    Frames(5, 0.02f);
    EXPECT_EQ(archon().InputBlockTimer, -3.0f);

    archon().BlockInput(0.5f);
    engine->time().timeScale = 0;
    Frames(100, 0.02f);
    EXPECT_EQ(archon().InputBlockTimer, 0.5f) << "paused: no physics steps, no countdown";
}

class PhoneWatchdogTest : public GameManagerTest {
  protected:
    // Set ahead of the scene, so that the phone settings are in force from the first frame.
    void BeforeScene() override { engine->settings().platform = PlatformId::Android; }
};

TEST_F(PhoneWatchdogTest, SlowPhoneDropsToQualityOneAfter400Frames) {
    EXPECT_EQ(engine->settings().qualityLevel, 2) << "phones start at 2";
    // One frame short of the 400 that are measured, so nothing has been decided yet, however slow
    // the frames were.
    Frames(399, 0.05f);
    EXPECT_EQ(engine->settings().qualityLevel, 2);
    Frame(0.05f);  // 400 frames in 20 s
    EXPECT_EQ(engine->settings().qualityLevel, 1);
}

TEST_F(PhoneWatchdogTest, FastEnoughPhoneKeepsItsQuality) {
    // This averages 40 frames per second, against 20 in the slow case, and quality stays at 2.
    Frames(400, 0.025f);  // 400 frames in 10 s
    EXPECT_EQ(engine->settings().qualityLevel, 2);
    EXPECT_EQ(engine->settings().targetFrameRate, 60);
    EXPECT_EQ(engine->settings().sleepTimeout, -1);
}

TEST_F(GameManagerTest, DesktopNeverCountsFrames) {
    engine->settings().qualityLevel = 3;
    // The same slow 20 seconds that lower a phone's quality.
    Frames(400, 0.05f);
    EXPECT_EQ(engine->settings().qualityLevel, 3);
}

}  // namespace
}  // namespace tr::test
