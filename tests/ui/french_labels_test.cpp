// With the device in French (whose table has no entries yet), every label reads in English
// instead of staying blank.
#include "tests/ui/menu_fixture.h"

namespace tr::test {
namespace {

class FrenchDevice : public MenuFixture {
  protected:
    void BeforeScene() override { engine->settings().systemLanguage = "fr"; }
};

TEST_F(FrenchDevice, EveryLabelFallsBackToEnglish) {
    EXPECT_EQ(ui().M_Instructions->text, "Swipe To Move");
    EXPECT_EQ(ui().Tut2Text->text, "Swipe Up To Jump");
    EXPECT_EQ(ui().Tut3Text->text, "Swipe Again To Dash");
    EXPECT_EQ(ui().SettingsText->text, "Settings");
    NoContacts();
    ui().EnterLevel(0);
    Frame();
    EXPECT_EQ(ui().RoundText->text, "Level 1");
    manager().GameOver(false);
    EXPECT_EQ(ui().GameResult->text, "YOU LOST!");
    ui().ShowSkins(true);
    ui().NextSkin();
    ui().NextSkin();
    EXPECT_EQ(ui().BuyButtonText->text, "Buy for 500 rings");
}

}  // namespace
}  // namespace tr::test
