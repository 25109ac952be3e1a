// The HUD's game actions act as the finger lands: the jump button jumps and the pause button
// stops the run in the frame the touch begins, however long it is held, and once. A menu
// button (the settings gear, the pause panel's resume) still acts on its release, so a press
// can be taken back by sliding off.
#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

class HudTouchDown : public MenuFixture {
  protected:
    // Level 1 under way, its first second's touch block over.
    void Playing() {
        Tap(ui().MainMenu, "Play");
        NoContacts();
        Frames(90);
    }
    // Puts a finger on the middle of `button` (one frame).
    void Press(const UiButton& button) {
        ScreenRect r;
        ASSERT_TRUE(driver->Locate(button, r)) << button.gameObject().name();
        finger_ = Touch{};
        finger_.position = r.center();
        driver->Frame([&](Input& in) { in.AddTouch(finger_); });
    }
    // Keeps it there, still, for `frames` frames.
    void Keep(int frames) {
        finger_.phase = TouchPhase::Stationary;
        for (int i = 0; i < frames; ++i) driver->Frame([&](Input& in) { in.AddTouch(finger_); });
    }
    void Lift() {
        finger_.phase = TouchPhase::Ended;
        driver->Frame([&](Input& in) { in.AddTouch(finger_); });
    }

  private:
    Touch finger_;
};

TEST_F(HudTouchDown, TheJumpButtonJumpsAsTheFingerLands) {
    Playing();
    UiButton& jump = Button(ui().Stats, "Jump");
    Press(jump);
    EXPECT_GT(runner().GetJumpTime(), 0.0f) << "in the frame the finger went down";
    Keep(18);  // 300 ms
    EXPECT_EQ(jump.clicks, 1);
    Lift();
    EXPECT_EQ(jump.clicks, 1) << "the release does nothing more";
}

TEST_F(HudTouchDown, ThePauseButtonStopsTheRunAsTheFingerLands) {
    Playing();
    Press(Button(ui().Stats, "Pause"));
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    EXPECT_TRUE(Shown(ui().PausedPanel));
    const float distance = runner().Distance;
    Keep(18);
    Lift();
    EXPECT_EQ(runner().Distance, distance);
    EXPECT_TRUE(Shown(ui().PausedPanel)) << "the release lands on the panel and does nothing";
}

// Menu buttons: nothing while held, their action at the release.
TEST_F(HudTouchDown, MenuButtonsStillActOnRelease) {
    const struct {
        const char* what;
        bool pause_first;
        Ref<GameObject> UIController::*screen;
        const char* button;
    } cases[] = {
        {"the settings gear", false, &UIController::Stats, "Settings"},
        {"the pause panel's resume", true, &UIController::PausedPanel, "Resume"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Playing();
        if (c.pause_first) Tap(ui().Stats, "Pause");
        UiButton& button = Button(ui().*c.screen, c.button);
        const float scale = engine->time().timeScale;
        Press(button);
        Keep(18);
        EXPECT_EQ(button.clicks, 0);
        EXPECT_EQ(engine->time().timeScale, scale);
        Lift();
        EXPECT_EQ(button.clicks, 1);
        EXPECT_EQ(engine->time().timeScale, c.pause_first ? 1.0f : 0.0f);
    }
}

}  // namespace
}  // namespace tr::test
