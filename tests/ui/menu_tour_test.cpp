// A player's way through the menus, once by taps and once by a gamepad: play from the level
// select, pause, the settings and back, a won level, the skin shop, a purchase, and the skin
// worn afterwards.
#include "platform/ui_event_system.h"
#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

class MenuTour : public MenuFixture {
  protected:
    void BeforeScene() override { store->SetInt("Rings", 600); }  // enough for skin 2

    // The level is won at once: the round-over screen comes up for the next frame.
    void WinTheLevel() {
        ASSERT_TRUE(manager().GameStarted);
        manager().GameOver(true);
        driver->Frame();
        ASSERT_TRUE(ui().IsRoundOverVisible());
    }
    std::string Focused() {
        UiEventSystem* events = archon().UIController().gameObject().GetComponent<UiEventSystem>();
        const UiSelectable* f = events->focused();
        return f && events->showsFocus() ? f->gameObject().name() : "";
    }
    void Pad(PadButton b) { driver->PressPad(b); }
    void ExpectTheSkinBoughtAndWorn() {
        EXPECT_FALSE(Shown(ui().SkinsPanel));
        EXPECT_TRUE(ui().IsRoundOverVisible()) << "back on the round-over screen";
        EXPECT_EQ(manager().OwnedSkins[2], 1);
        EXPECT_EQ(manager().SkinInUse, 2);
        EXPECT_EQ(manager().Rings(), 600 + 0 - 500) << "the level's 0 rings, less the price";
        EXPECT_EQ(store->GetInt("SkinInUse", -1), 2);
        EXPECT_EQ(runner().GetPlayerModel()->name(), "Skin2") << "worn";
    }
};

TEST_F(MenuTour, ByTaps) {
    NoContacts();
    Tap(ui().MainMenu, "SelectLevel");
    Tap(ui().LevelSelect, "Level2");  // level 3 as shown
    ASSERT_EQ(manager().Round, 2);
    NoContacts();
    driver->Frames(10);

    Tap(ui().Stats, "Pause");
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    Tap(ui().PausedPanel, "Resume");
    EXPECT_EQ(engine->time().timeScale, 1.0f);

    Tap(ui().Stats, "Settings");
    EXPECT_TRUE(Shown(ui().SettingsPanel));
    Tap(ui().SettingsPanel, "Music");
    EXPECT_FALSE(audio().MusicOn());
    Tap(ui().SettingsPanel, "Back");
    EXPECT_FALSE(Shown(ui().SettingsPanel));
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    EXPECT_TRUE(Shown(ui().Stats));

    WinTheLevel();
    Tap(ui().RoundOver, "SkinShop");
    ASSERT_TRUE(Shown(ui().SkinsPanel));
    Tap(ui().SkinsPanel, "NextSkin");
    Tap(ui().SkinsPanel, "NextSkin");
    ASSERT_EQ(ui().GetCurrentSkin(), 2);
    Tap(ui().SkinsPanel, "BuySkin");
    Tap(ui().SkinsPanel, "Back");
    ExpectTheSkinBoughtAndWorn();
}

TEST_F(MenuTour, ByGamepad) {
    NoContacts();
    // Main menu: the first press shows the focus on Play; down reaches the shop, left the
    // level select.
    Pad(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "Play");
    Pad(PadButton::DpadDown);
    Pad(PadButton::DpadLeft);
    EXPECT_EQ(Focused(), "SelectLevel");
    Pad(PadButton::A);
    ASSERT_TRUE(Shown(ui().LevelSelect));
    EXPECT_EQ(Focused(), "Level0");
    Pad(PadButton::DpadRight);
    driver->FlickStick(Vec2(1, 0));  // the stick moves the focus too
    EXPECT_EQ(Focused(), "Level2");
    Pad(PadButton::A);
    ASSERT_EQ(manager().Round, 2);
    NoContacts();

    const float d = runner().Distance;
    Pad(PadButton::Start);
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    Pad(PadButton::A);  // the pause panel's resume
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    EXPECT_GT(runner().Distance, d);

    Pad(PadButton::Back);  // the HUD's settings
    ASSERT_TRUE(Shown(ui().SettingsPanel));
    EXPECT_EQ(Focused(), "Back") << "a pad player sees the focus at once";
    Pad(PadButton::DpadUp);
    EXPECT_EQ(Focused(), "QualitySlider");
    Pad(PadButton::DpadUp);
    Pad(PadButton::A);
    EXPECT_NE(Focused(), "Back");
    EXPECT_FALSE(audio().SoundOn() && audio().MusicOn()) << "a switch was toggled";
    Pad(PadButton::B);
    EXPECT_FALSE(Shown(ui().SettingsPanel));
    EXPECT_EQ(engine->time().timeScale, 1.0f);

    WinTheLevel();
    // Round-over: the focus starts on the way on; down twice reaches the bottom row, right
    // the shop.
    EXPECT_EQ(Focused(), "NextLevelButton");
    Pad(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "ExtraRingsButton");
    Pad(PadButton::DpadDown);
    Pad(PadButton::DpadRight);
    EXPECT_EQ(Focused(), "SkinShop");
    Pad(PadButton::A);
    ASSERT_TRUE(Shown(ui().SkinsPanel));
    Pad(PadButton::RightShoulder);
    Pad(PadButton::DpadRight);
    ASSERT_EQ(ui().GetCurrentSkin(), 2);
    Pad(PadButton::A);  // buy
    Pad(PadButton::B);  // close: the bought skin is worn
    ExpectTheSkinBoughtAndWorn();
}

}  // namespace
}  // namespace tr::test
