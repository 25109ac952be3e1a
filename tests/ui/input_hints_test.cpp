// The first level's hints name the controls in the player's hands: swipes until a key or a
// pad button is used, then the keys or the pad's buttons, and swipes again after a touch.
#include <functional>
#include <string>

#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

class InputHintsTest : public MenuFixture {
  protected:
    std::string Hints() {
        return ui().Tut1Text->text + " | " + ui().Tut2Text->text + " | " + ui().Tut3Text->text;
    }
};

const std::string kSwipes = "Swipe To Move | Swipe Up To Jump | Swipe Again To Dash";
const std::string kKeys = "Arrow Keys To Move | Press Space To Jump | Space Again To Dash";
const std::string kPad = "Use The Stick To Move | Press A To Jump | Press A Again To Dash";

TEST_F(InputHintsTest, TheHintsFollowTheDeviceUsedLast) {
    EXPECT_EQ(Hints(), kSwipes) << "nothing used yet";
    NoContacts();
    ui().EnterLevel(0);
    const struct {
        const char* what;
        std::function<void(UiDriver&)> use;
        const std::string& expected;
    } steps[] = {
        {"the right arrow", [](UiDriver& d) { d.PressKey(Key::Right); }, kKeys},
        {"a swipe", [](UiDriver& d) { d.Swipe(Vec2(300, 400), Vec2(420, 400), 2); }, kSwipes},
        {"the pad's A", [](UiDriver& d) { d.PressPad(PadButton::A); }, kPad},
        {"D", [](UiDriver& d) { d.PressKey(Key::D); }, kKeys},
        {"the stick", [](UiDriver& d) { d.FlickStick(Vec2(-0.9f, 0)); }, kPad},
        {"a mouse click on the track",
         [](UiDriver& d) { d.Frame([](Input& in) { in.SetMouse(Vec2(360, 300), true); }); },
         kSwipes},
    };
    for (const auto& s : steps) {
        s.use(*driver);
        EXPECT_EQ(Hints(), s.expected) << "after " << s.what;
    }
    EXPECT_TRUE(ui().Tut1->activeSelf()) << "all of it while the first hint shows";
}

TEST_F(InputHintsTest, AHintStartedFromTheKeyboardReadsKeysFromItsFirstFrame) {
    // Enter on the main menu plays: the level, and its first hint, start in that frame.
    NoContacts();
    driver->Frame([](Input& in) { in.SetKey(Key::Return, true); });
    ASSERT_TRUE(ui().Tut1->activeSelf()) << "Enter plays the best level, the first one";
    EXPECT_EQ(ui().Tut1Text->text, "Arrow Keys To Move");
}

}  // namespace
}  // namespace tr::test
