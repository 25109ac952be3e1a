// An interruption (the page hidden, the window minimised, the picture lost) stops a run in play
// at the pause panel, as the pause button does; the player goes on from there. Whatever else
// is up stays as it was: a run already paused is not set going, the settings stay open, the
// menus go on.
#include <functional>

#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

class InterruptionPause : public MenuFixture {
  protected:
    void Playing() {
        Tap(ui().MainMenu, "Play");
        NoContacts();
        Frames(90);
    }
};

TEST_F(InterruptionPause, ARunInPlayStopsAtThePausePanelAndGoesOnFromThere) {
    Playing();
    ui().PauseForInterruption();
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    EXPECT_TRUE(Shown(ui().PausedPanel));
    const float distance = runner().Distance;
    Frames(30);
    EXPECT_EQ(runner().Distance, distance);
    Tap(ui().PausedPanel, "Resume");
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    Frames(5);
    EXPECT_GT(runner().Distance, distance);
}

TEST_F(InterruptionPause, WhatIsNotARunInPlayStaysAsItWas) {
    const struct {
        const char* what;
        std::function<void()> setup;
        float scale;
        bool panel;
    } cases[] = {
        {"the main menu", [] {}, 1, false},
        {"a run paused by its button",
         [this] {
             Playing();
             Tap(ui().Stats, "Pause");
         },
         0, true},
        {"the settings over a run",
         [this] {
             Playing();
             Tap(ui().Stats, "Settings");
         },
         0, false},
        {"the round-over screen",
         [this] {
             Playing();
             manager().GameOver(false);
             Frames(2);
         },
         1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.setup();
        const bool settings = Shown(ui().SettingsPanel);
        ui().PauseForInterruption();
        Frame();
        EXPECT_EQ(engine->time().timeScale, c.scale);
        EXPECT_EQ(Shown(ui().PausedPanel), c.panel);
        EXPECT_EQ(Shown(ui().SettingsPanel), settings);
    }
}

}  // namespace
}  // namespace tr::test
