// The round-over screen after a win and a loss and its buttons; the HUD's texts and marker;
// the flying ring icon, the self-hiding label and the camera sizer; and a Space or a touch
// in the frame of the fatal hit, which must not restart the level.
#include <cmath>

#include "obstacles/obstacle1_controller.h"
#include "platform/collider.h"
#include "platform/screen.h"
#include "tests/ui/menu_fixture.h"
#include "ui/camera_sizer.h"
#include "ui/coin_ui_controller.h"
#include "ui/text_error_controller.h"

namespace tr::test {
namespace {

class RoundOverTest : public MenuFixture {
  protected:
    // Level index 2 played with `rings` collected, then ended; the next frame runs.
    void Finish(bool won, int rings) {
        NoContacts();
        ui().EnterLevel(2);
        Frames(3);
        runner().SetTotalRings(rings);
        manager().GameOver(won);
        Frame();
    }
};

TEST_F(RoundOverTest, ShowsTheResultAndTheWaysOnAfterAWinAndALoss) {
    const struct {
        bool won;
        int rings;
        const char *result, *rings_won;
        int balance;  // 50 rings with their bonus: 50 + 50 x 50 / 50 = 100
    } cases[] = {{true, 50, "YOU WON!", "x100", 100}, {false, 50, "YOU LOST!", "x0", 0}};
    for (const auto& c : cases) {
        TearDown();  // a fresh game for each case
        SetUp();
        Finish(c.won, c.rings);
        EXPECT_TRUE(ui().IsRoundOverVisible());
        EXPECT_FALSE(Shown(ui().Stats));
        EXPECT_EQ(ui().GameResult->text, c.result);
        EXPECT_EQ(ui().RingsWon->text, c.rings_won);
        EXPECT_EQ(Shown(ui().NextLevelButton), c.won);
        EXPECT_EQ(Shown(ui().ExtraRingsButton), c.won);
        EXPECT_EQ(Shown(ui().RestartButton), !c.won);
        EXPECT_EQ(manager().Rings(), c.balance);
        EXPECT_EQ(ui().OwnedRingsText->text, std::to_string(c.balance) + "x");
        if (c.won) {
            EXPECT_EQ(ui().RingsMultiplier->text, "x2");
            Tap(ui().RoundOver, "ExtraRingsButton");
            EXPECT_EQ(manager().Rings(), 200) << "the bonus total once more";
            EXPECT_EQ(store->GetInt("Rings", -1), 200) << "saved at once, as a win is";
            EXPECT_FALSE(manager().HasUnsavedProgress());
            EXPECT_FALSE(Shown(ui().ExtraRingsButton)) << "once per won run";
        }
    }
}

TEST_F(RoundOverTest, NextLevelAdvancesAndSaves) {
    Finish(true, 0);
    driver->PressKey(Key::Return);  // the way on after a win
    EXPECT_EQ(manager().Round, 3);
    EXPECT_EQ(manager().BestRound, 3);
    EXPECT_EQ(store->GetInt("BestRound"), 3);
    EXPECT_TRUE(manager().GameStarted);
    EXPECT_FALSE(ui().IsRoundOverVisible());
    EXPECT_TRUE(Shown(ui().Stats));
}

TEST_F(RoundOverTest, RestartPlaysTheSameLevelAgain) {
    Finish(false, 3);
    Tap(ui().RoundOver, "RestartButton");
    EXPECT_EQ(manager().Round, 2);
    EXPECT_EQ(manager().BestRound, 0);
    EXPECT_TRUE(manager().GameStarted);
    EXPECT_TRUE(Shown(ui().Stats));
    EXPECT_EQ(Reports("level_started"), 2);
}

TEST_F(RoundOverTest, BackLeadsToTheLevelSelectOverTheFinishedCourse) {
    Finish(true, 0);
    driver->PressKey(Key::Escape);
    EXPECT_FALSE(ui().IsRoundOverVisible());
    EXPECT_TRUE(Shown(ui().LevelSelect));
    EXPECT_EQ(manager().BestRound, 0) << "only the next-level button advances";
    EXPECT_TRUE(manager().IsGameOver);
}

TEST_F(RoundOverTest, SpaceOrATouchInTheFrameOfTheFatalHitDoesNotRestart) {
    for (const bool touch : {false, true}) {
        TearDown();  // a fresh game for each case
        SetUp();
        ui().EnterLevel(2);
        Frames(5);
        runner().SetTotalRings(0);
        // An obstacle on the runner: the next physics step ends the run.
        GameObject& root = scene().CreateObject("Root");
        GameObject& body = root.AddChild("Body");
        body.AddComponent<Obstacle1Controller>();
        GameObject& contact = body.AddChild("Contact");
        contact.AddComponent<BoxCollider>().size = {6, 6, 6};
        contact.transform().SetPosition(runner().transform().position());
        const int started = Reports("level_started");
        // Where the restart button will stand once the screen is up.
        ScreenRect restart;
        ui().RestartButton->SetActive(true);
        ui().RoundOver->SetActive(true);
        ASSERT_TRUE(driver->Locate(Button(ui().RoundOver, "RestartButton"), restart));
        ui().RoundOver->SetActive(false);
        // A frame as long as a physics step, so that the step (and the hit) surely falls in it.
        UiDriver long_frame(*engine, 0.02f);
        long_frame.Frame([&](Input& in) {
            if (!touch) {
                in.SetKey(Key::Space, true);
                return;
            }
            Touch t;
            t.position = restart.center();
            in.AddTouch(t);
        });
        ASSERT_TRUE(manager().IsGameOver) << (touch ? "touch" : "Space");
        EXPECT_TRUE(ui().IsRoundOverVisible()) << "the player sees the result";
        driver->Frame([&](Input& in) {
            in.SetKey(Key::Space, false);
            if (touch) {
                Touch t;
                t.position = restart.center();
                t.phase = TouchPhase::Ended;
                in.AddTouch(t);
            }
        });
        EXPECT_TRUE(ui().IsRoundOverVisible()) << (touch ? "touch" : "Space");
        EXPECT_EQ(Reports("level_started"), started) << "no restart";
        EXPECT_EQ(Reports("level_finished"), 1) << "one run, one report";
        // A press of its own, now that the screen is up, restarts.
        if (touch)
            Tap(ui().RoundOver, "RestartButton");
        else
            driver->PressKey(Key::Space);
        EXPECT_FALSE(ui().IsRoundOverVisible());
        EXPECT_EQ(Reports("level_started"), started + 1);
    }
}

TEST_F(RoundOverTest, HudShowsDistanceRingsLevelAndTheMarker) {
    ui().UpdateStats(12, 1001, 12000, 3);
    EXPECT_EQ(ui().DistanceText->text, "250m");
    EXPECT_EQ(ui().RingsText->text, "x12");
    EXPECT_EQ(ui().RoundText->text, "Level 3");
    // 1001 / 12000 x 1024 - 512
    EXPECT_NEAR(ui().Ship->GetComponent<UiRect>()->anchoredPosition.x, -426.5813f, 0.01f);
    ui().UpdateStats(0, 3.9f, 12000, 3);
    EXPECT_EQ(ui().DistanceText->text, "0m");
    EXPECT_EQ(ui().RingsText->text, "x0");
    ui().UpdateOwnedRings(0);
    EXPECT_EQ(ui().OwnedRingsText->text, "0x");
    ui().UpdateOwnedRings(1234);
    EXPECT_EQ(ui().OwnedRingsText->text, "1234x");
}

TEST_F(RoundOverTest, CameraSizerFollowsTheScreensShape) {
    // a = 1920 / 1080 x 15 = 26.667: (0, 32.667, -65.333)
    const Vec3 p = CameraSizer::PositionFor(Screen{1080, 1920, 1.0f});
    EXPECT_NEAR(p.x, 0, 1e-4f);
    EXPECT_NEAR(p.y, 32.6667f, 1e-3f);
    EXPECT_NEAR(p.z, -65.3333f, 1e-3f);
    // A square screen: a = 15.
    engine->screen() = Screen{800, 800, 1.0f};
    ui().ShowSkins(true);
    Frame();
    const Vec3 q = ui().SkinCamera->transform().position();
    EXPECT_NEAR(q.y, 21, 1e-3f);
    EXPECT_NEAR(q.z, -42, 1e-3f);
}

TEST_F(RoundOverTest, AFlyingRingIconLastsJustOverASecond) {
    const Vec3 start(3, 4, 5);
    ui().SpawnUICoin(start);
    std::vector<CoinUIController*> coins;
    scene().FindObjectsOfType(coins);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->transform().position(), start);
    const float dt = 1.0f / 16;  // exact steps: 16 of them make one second
    Frames(16, dt);
    coins.clear();
    scene().FindObjectsOfType(coins);
    ASSERT_EQ(coins.size(), 1u) << "at exactly 1 s it is still there";
    EXPECT_EQ(coins[0]->GetTimer(), 1.0f);
    Frame(dt);
    coins.clear();
    scene().FindObjectsOfType(coins);
    EXPECT_TRUE(coins.empty()) << "gone in the first frame past 1 s";
}

TEST_F(RoundOverTest, ALabelHidesItselfAfterItsTime) {
    GameObject& obj = scene().CreateObject("Error");
    obj.AddComponent<UiText>();
    TextErrorController& error = obj.AddComponent<TextErrorController>();
    EXPECT_EQ(error.GetMaxTime(), 2.0f);
    error.Show("oops", 0.5f);
    EXPECT_EQ(obj.GetComponent<UiText>()->text, "oops");
    const float dt = 1.0f / 16;
    Frames(8, dt);
    EXPECT_TRUE(obj.activeSelf()) << "0.5 s is not past 0.5 s";
    Frame(dt);
    EXPECT_FALSE(obj.activeSelf());
}

}  // namespace
}  // namespace tr::test
