/*
 * Runs the game through engine ticks and checks that the title, HUD, pause and round-over panels
 * agree with the manager's state. Where a test changes the manager directly, it runs a frame
 * before reading the screens, because the panels follow the state on a tick. UpdateStats is the
 * exception: its texts are read straight after the call.
 */
#include "ui/ui_controller.h"

#include "platform/ui_layer.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"

namespace tr::test {
namespace {

class UIControllerTest : public GameFixture {
  protected:
    UIController& ui() { return archon().UIController(); }
    // Holds the key for one tick and releases it for the next, so a second Press of the same key
    // counts as a new one. BeginFrame comes before SetKey to open the input frame that the tick
    // then reads. One call advances the engine by 1/30 s.
    void Press(Key k) {
        engine->input().BeginFrame();
        engine->input().SetKey(k, true);
        engine->Tick(1.0f / 60.0f);
        engine->input().BeginFrame();
        engine->input().SetKey(k, false);
        engine->Tick(1.0f / 60.0f);
    }
};

TEST_F(UIControllerTest, TitleStartsTheBestLevelAndPanelsFollowTheState) {
    Frame();
    // BestRound counts from 0, so 4 reads "Level 5" on the title and starts Round 4.
    manager().BestRound = 4;
    Frame();
    EXPECT_TRUE(ui().TitleScreen->activeSelf());
    EXPECT_FALSE(ui().Hud->activeSelf());
    EXPECT_EQ(ui().TitleLevelText->text, "Level 5");
    Press(Key::Return);
    EXPECT_TRUE(manager().GameStarted);
    EXPECT_EQ(manager().Round, 4);
    EXPECT_FALSE(ui().TitleScreen->activeSelf());
    EXPECT_TRUE(ui().Hud->activeSelf());
    EXPECT_EQ(ui().LevelText->text, "Level 5");
}

TEST_F(UIControllerTest, RoundOverGoesOnToTheNextLevelAfterAWinAndRetriesAfterALoss) {
    Frame();
    manager().StartGame(2);
    manager().GameOver(true);
    Frame();
    EXPECT_TRUE(ui().RoundOverScreen->activeSelf());
    EXPECT_EQ(ui().RoundOverTitle->text, "Level complete!");
    Press(Key::Return);
    EXPECT_EQ(manager().Round, 3);
    EXPECT_EQ(manager().BestRound, 3);
    EXPECT_TRUE(manager().GameStarted);

    manager().GameOver(false);
    Frame();
    EXPECT_EQ(ui().RoundOverTitle->text, "Run lost");
    Press(Key::Return);
    EXPECT_EQ(manager().Round, 3) << "the same level again";
    EXPECT_TRUE(manager().GameStarted);
    EXPECT_FALSE(ui().IsRoundOverVisible());
}

TEST_F(UIControllerTest, EscPausesAndResumesALevel) {
    Frame();
    manager().StartGame(0);
    Frames(10);
    const float before = manager().PlayerController->Distance;
    ui().BackPressed();
    Frames(30);
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    EXPECT_TRUE(ui().PausePanel->activeSelf());
    EXPECT_EQ(manager().PlayerController->Distance, before) << "nothing moves while paused";
    ui().BackPressed();
    Frames(10);
    EXPECT_GT(manager().PlayerController->Distance, before);
}

TEST_F(UIControllerTest, HudShowsRingsMetresAndLevel) {
    Frame();
    // The distances are in track units, four to the metre: 1000 gives 250 m and 4000 gives 1000 m.
    // The level is passed as the shown number, so 3 stays 3.
    ui().UpdateStats(7, 1000, 4000, 3);
    EXPECT_EQ(ui().RingsText->text, "7");
    EXPECT_EQ(ui().DistanceText->text, "250 m / 1000 m");
    EXPECT_EQ(ui().LevelText->text, "Level 3");
}

}  // namespace
}  // namespace tr::test
