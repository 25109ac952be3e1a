// The pause panel's ways out of a run: restart and home. Leaving a run is a loss and nothing
// more: the manager, the balance and the store end as a loss at a hit leaves them, the report
// says lost, and then either the same level starts again or the main menu comes back over a
// fresh menu course. The panel's buttons take the keyboard's and the pad's focus.
#include <algorithm>
#include <map>

#include "obstacles/obstacle1_controller.h"
#include "platform/ui_event_system.h"
#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

class PausePanelTest : public MenuFixture {
  protected:
    // A player with some progress: best level 4 (shown 5) and 300 rings, skin 1 worn.
    void BeforeScene() override {
        store->SetInt("BestRound", 4);
        store->SetInt("Rings", 300);
        store->SetInt("SkinInUse", 1);
    }
    // Play (level 4), run a while, hold 7 rings.
    void Playing() {
        Tap(ui().MainMenu, "Play");
        NoContacts();
        Frames(90);
        runner().SetTotalRings(7);
    }
    // What a run's end may change in the flow's state.
    struct After {
        bool over, started;
        int best, rings, skin;
        std::map<std::string, int32_t> stored;
        bool operator==(const After&) const = default;
    };
    After Now() {
        return {manager().IsGameOver, manager().GameStarted, manager().BestRound,
                manager().Rings(),    manager().SkinInUse,   store->values()};
    }
    // The same run lost at an obstacle hit: the state every way of leaving must match.
    After AsAfterALoss() {
        Playing();
        runner().SetTotalRings(0);
        GameObject& root = scene().CreateObject("Root");
        GameObject& body = root.AddChild("Body");
        body.AddComponent<Obstacle1Controller>();
        runner().OnTriggerEnter(body.AddChild("Contact"));
        Frame();
        EXPECT_TRUE(manager().IsGameOver);
        return Now();
    }
    std::string Focused() {
        const UiEventSystem* events = ui().gameObject().GetComponent<UiEventSystem>();
        const UiSelectable* f = events->focused();
        return f && events->showsFocus() ? f->gameObject().name() : "";
    }
    void ExpectLeftAsALoss(const char* how) {
        ASSERT_EQ(Reports("level_finished"), 1) << how;
        const auto finished =
            std::find_if(analytics->reports.begin(), analytics->reports.end(),
                         [](const auto& r) { return r.event == "level_finished"; });
        EXPECT_EQ(finished->level, "5") << how;
        EXPECT_FALSE(finished->completed) << how;
        EXPECT_EQ(finished->score, 7.0f) << how << ": the rings held, credited to nobody";
        EXPECT_EQ(engine->time().timeScale, 1.0f) << how;
        EXPECT_FALSE(Shown(ui().PausedPanel)) << how;
        EXPECT_FALSE(ui().IsRoundOverVisible()) << how;
    }
};

TEST_F(PausePanelTest, RestartLeavesTheRunAsALossAndPlaysTheLevelAgain) {
    const After loss = AsAfterALoss();
    TearDown();
    SetUp();
    Playing();
    Tap(ui().Stats, "Pause");
    ASSERT_TRUE(Shown(ui().PausedPanel));
    Tap(ui().PausedPanel, "Restart");
    ExpectLeftAsALoss("restart");
    EXPECT_EQ(analytics->reports.back().event, "level_started");
    EXPECT_EQ(analytics->reports.back().level, "5") << "the same level";
    // Playing again, with the progress a loss leaves.
    After now = Now();
    EXPECT_FALSE(now.over);
    EXPECT_TRUE(now.started);
    now.over = loss.over;
    now.started = loss.started;
    EXPECT_EQ(now, loss) << "best level, balance, skin and store as after a loss";
    EXPECT_EQ(manager().Round, 4);
    EXPECT_TRUE(Shown(ui().Stats));
    EXPECT_EQ(runner().TotalRings(), 0);
    const float d = runner().Distance;
    Frames(30);
    EXPECT_GT(runner().Distance, d) << "the run goes on";
}

TEST_F(PausePanelTest, HomeLeavesTheRunAsALossForTheMainMenuOverAMenuCourse) {
    const After loss = AsAfterALoss();
    TearDown();
    SetUp();
    Playing();
    GameObject& shield = scene().CreateObject("Pickup");
    shield.SetTag("shield");
    runner().OnTriggerEnter(shield);
    ASSERT_EQ(runner().GetShield(), 1);
    const Ref<GameObject> level_track(&manager().TunnelGenerator->gameObject());
    Tap(ui().Stats, "Pause");
    Tap(ui().PausedPanel, "Home");
    ExpectLeftAsALoss("home");
    EXPECT_EQ(analytics->reports.back().event, "level_finished") << "no level started";
    EXPECT_EQ(Now(), loss) << "the manager, the balance and the store as after a loss";
    EXPECT_TRUE(Shown(ui().MainMenu));
    EXPECT_TRUE(Shown(ui().ElectricityEffect));
    EXPECT_FALSE(Shown(ui().Stats));
    // Behind it a fresh menu course, run from rest with nothing left of the level.
    EXPECT_FALSE(level_track) << "the level's course is gone";
    ASSERT_TRUE(manager().TunnelGenerator);
    EXPECT_GE(manager().Round, 50);
    EXPECT_LT(manager().Round, 200);
    EXPECT_TRUE(runner().InMenu);
    EXPECT_EQ(runner().GetShield(), 0);
    EXPECT_FALSE(runner().ShieldParticles->activeSelf());
    ASSERT_TRUE(runner().GetFootstepsSound());
    EXPECT_EQ(runner().GetFootstepsSound()->volume(), 0.0f) << "no footsteps behind the menu";
    const float d = runner().Distance;
    Frames(30);
    EXPECT_GT(runner().Distance, d) << "the menu course runs";
    // The play button goes on at the best level as ever.
    Tap(ui().MainMenu, "Play");
    EXPECT_EQ(manager().Round, 4);
    EXPECT_TRUE(manager().GameStarted);
    EXPECT_FALSE(runner().InMenu);
}

TEST_F(PausePanelTest, LeavingDuringTheRiseToTheBricksSilencesTheRocket) {
    for (const char* way : {"Home", "Restart"}) {
        TearDown();  // a fresh game for each case
        SetUp();
        Playing();
        runner().SetTotalRings(100);  // a high rise: the rocket fires long before the brick
        runner().Distance =
            manager().TunnelGenerator->GetMaxDistance() - TunnelGenerator::SegmentLength - 0.01f;
        for (int i = 0; i < 600 && !runner().GetRocketSound(); ++i) Frame();
        const Ref<AudioSource> rocket = runner().GetRocketSound();
        ASSERT_TRUE(rocket && rocket->isPlaying() && rocket->clip() == audio().Clip(eClip::Rocket))
            << way;
        Tap(ui().Stats, "Pause");
        Tap(ui().PausedPanel, way);
        // A stopped channel is free for the next sound (the click): look for the clip.
        for (const Ref<AudioSource>& source : audio().Sources)
            EXPECT_FALSE(source->isPlaying() && source->clip() == audio().Clip(eClip::Rocket))
                << way;
        EXPECT_FALSE(runner().GetRocketSound()) << way << ": nothing left to stop later";
        EXPECT_EQ(manager().Rings(), 300) << way << ": not won, nothing credited";
        Frames(300);
        EXPECT_EQ(Reports("level_finished"), 1) << way << ": no brick wins the run left";
        EXPECT_FALSE(analytics->reports.back().completed) << way;
    }
}

TEST_F(PausePanelTest, TheKeyboardAndThePadMoveTheFocusOverItsButtons) {
    const struct {
        bool pad;
        const char* pick;  // the button taken
    } cases[] = {{false, "Home"}, {false, "Restart"}, {true, "Home"}, {true, "Restart"}};
    for (const auto& c : cases) {
        TearDown();  // a fresh game for each case
        SetUp();
        Playing();
        const auto press = [&](Key key, PadButton button) {
            if (c.pad)
                driver->PressPad(button);
            else
                driver->PressKey(key);
        };
        press(Key::Escape, PadButton::Start);  // pause
        ASSERT_TRUE(Shown(ui().PausedPanel));
        press(Key::Down, PadButton::DpadDown);
        EXPECT_EQ(Focused(), "Resume") << "the first press shows the focus on resume";
        press(Key::Down, PadButton::DpadDown);
        const bool right = std::string(c.pick) == "Home";
        press(right ? Key::Right : Key::Left, right ? PadButton::DpadRight : PadButton::DpadLeft);
        EXPECT_EQ(Focused(), c.pick);
        press(Key::Return, PadButton::A);
        EXPECT_EQ(Reports("level_finished"), 1) << c.pick;
        EXPECT_EQ(Shown(ui().MainMenu), right) << c.pick;
        EXPECT_EQ(manager().GameStarted, !right) << c.pick;
    }
    // Up from the bottom row goes back to resume, which Enter takes.
    TearDown();
    SetUp();
    Playing();
    driver->PressKey(Key::Escape);
    driver->PressKey(Key::Down);
    driver->PressKey(Key::Down);
    driver->PressKey(Key::Up);
    EXPECT_EQ(Focused(), "Resume");
    driver->PressKey(Key::Return);
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    EXPECT_TRUE(manager().GameStarted);
    EXPECT_EQ(Reports("level_finished"), 0);
}

}  // namespace
}  // namespace tr::test
