// With the device in French, Spanish or Portuguese, the menus, the HUD, the round-over card,
// the skin shop and the label over the runner read in that language.
#include "platform/text_label.h"
#include "runner/reward_text_controller.h"
#include "tests/ui/menu_fixture.h"

namespace tr::test {

class DeviceLanguage : public MenuFixture {
  protected:
    void BeforeScene() override { engine->settings().systemLanguage = language; }
    std::string language = "fr";
};

namespace {

TEST_F(DeviceLanguage, EveryLabelReadsInTheDevicesLanguage) {
    const struct {
        const char* language;
        const char* move;   // the main menu's instructions and the first hint
        const char* up;     // the second hint
        const char* again;  // the third hint
        const char *settings, *level, *lost, *buy, *shield;
    } cases[] = {
        {"fr", "Glisse pour bouger", "Glisse en haut, saute", "Glisse encore et fonce",
         "Param\u00e8tres", "Niveau 1", "PERDU\u00a0!", "Payer 500 anneaux", "Bouclier\u00a0!"},
        {"es-ES", "Desliza para moverte", "Desliza arriba y salta", "Otra vez para acelerar",
         "Ajustes", "Nivel 1", "\u00a1PERDISTE!", "Comprar: 500 anillos", "\u00a1Escudo!"},
        {"pt-BR", "Deslize para se mover", "Deslize para pular", "De novo para acelerar",
         "Configura\u00e7\u00f5es", "N\u00edvel 1", "DERROTA!", "Comprar: 500 an\u00e9is",
         "Escudo!"},
        {"de", "Swipe To Move", "Swipe Up To Jump", "Swipe Again To Dash", "Settings", "Level 1",
         "YOU LOST!", "Buy for 500 rings", "Shield!"},
    };
    for (const auto& c : cases) {
        language = c.language;
        TearDown();  // a fresh scene built in this language
        SetUp();
        EXPECT_EQ(ui().M_Instructions->text, c.move) << c.language;
        EXPECT_EQ(ui().Tut1Text->text, c.move) << c.language;
        EXPECT_EQ(ui().Tut2Text->text, c.up) << c.language;
        EXPECT_EQ(ui().Tut3Text->text, c.again) << c.language;
        EXPECT_EQ(ui().SettingsText->text, c.settings) << c.language;
        const TextLabel* shield =
            runner().ShieldTextEffect->gameObject().GetComponentInChildren<TextLabel>(true);
        ASSERT_NE(shield, nullptr);
        EXPECT_EQ(shield->text, c.shield) << c.language;
        NoContacts();
        ui().EnterLevel(0);
        Frame();
        EXPECT_EQ(ui().RoundText->text, c.level) << c.language;
        manager().GameOver(false);
        EXPECT_EQ(ui().GameResult->text, c.lost) << c.language;
        ui().ShowSkins(true);
        ui().NextSkin();
        ui().NextSkin();
        EXPECT_EQ(ui().BuyButtonText->text, c.buy) << c.language;
    }
}

}  // namespace
}  // namespace tr::test
