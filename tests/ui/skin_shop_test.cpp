// The skin shop: prices on the buy button, buying with just enough and one ring short,
// browsing round, closing (the last owned skin shown is worn and stored), the entry screen,
// and the frozen course behind the shop's own stage.
#include "tests/ui/menu_fixture.h"
#include "track/tunnel_generator.h"
#include "ui/text_error_controller.h"

namespace tr::test {
namespace {

// The helpers here hold no state of their own. Each call goes through the fixture's ui(), so they
// keep working after a case has torn the game down and set it up again.
class SkinShopTest : public MenuFixture {
  protected:
    // Steps forward one skin at a time until the index comes up, so reaching a lower index means
    // going round past 19. From skin 4, ShowSkin(0) passes 5 to 19 first. An index outside 0 to 19
    // would never come up and the loop would not end.
    void ShowSkin(int index) {
        while (ui().GetCurrentSkin() != index) ui().NextSkin();
    }
    bool BuyShown() { return Shown(ui().BuySkin); }
    GameObject& Message() { return ui().ShopMessage->gameObject(); }
};

TEST_F(SkinShopTest, FreshInstallOpensOnSkinZeroAndShowsThePrices) {
    Tap(ui().MainMenu, "SkinShop");
    ASSERT_TRUE(Shown(ui().SkinsPanel));
    EXPECT_EQ(ui().GetCurrentSkin(), 0);
    EXPECT_FALSE(BuyShown()) << "skin 0 is owned";
    ASSERT_TRUE(ui().GetCurrentCharacter());
    EXPECT_EQ(ui().GetCurrentCharacter()->name(), "Skin0");
    // From skin 2 to skin 18 the price is 500 plus 250 for each skin after 2, so skin 10 costs 500
    // + 8 * 250 = 2500. Skin 19 breaks the pattern: the same sum would give 4750, but it costs
    // 5000.
    const struct {
        int skin;
        const char* label;  // empty: owned, no buy button
    } cases[] = {{1, ""},
                 {2, "Buy for 500 rings"},
                 {3, "Buy for 750 rings"},
                 {4, "Buy for 1000 rings"},
                 {10, "Buy for 2500 rings"},
                 {18, "Buy for 4500 rings"},
                 {19, "Buy for 5000 rings"}};
    for (const auto& c : cases) {
        ShowSkin(c.skin);
        EXPECT_EQ(BuyShown(), *c.label != 0) << "skin " << c.skin;
        // The label is compared only for a skin on sale; what the hidden button's text holds for
        // an owned skin is left open.
        if (*c.label) {
            EXPECT_EQ(ui().BuyButtonText->text, c.label) << "skin " << c.skin;
        }
    }
}

TEST_F(SkinShopTest, BuyingWithJustEnoughRingsAndWithOneTooFew) {
    const struct {
        int balance;
        bool bought;
    } cases[] = {{750, true}, {749, false}};
    for (const auto& c : cases) {
        // The framework has already run SetUp once and will run TearDown after the body, so
        // calling them in this order keeps the pairs matched. Nothing read from the old game may
        // be used after this.
        TearDown();  // a fresh game for each case
        SetUp();
        // Setting the balance does not store it: the 749 case below still finds no "Rings" key.
        // The key seen in the other case therefore comes from the purchase.
        manager().SetRings(c.balance);
        ui().ShowSkins(true);
        ShowSkin(3);
        ASSERT_TRUE(BuyShown());
        Tap(ui().SkinsPanel, "BuySkin");
        EXPECT_EQ(manager().Rings(), c.bought ? 0 : 749);
        EXPECT_EQ(BuyShown(), !c.bought);
        EXPECT_EQ(manager().OwnedSkins[3], c.bought ? 1 : 0);
        EXPECT_EQ(manager().SkinInUse, c.bought ? 3 : 0);
        if (c.bought) {
            // The default of -1 tells a missing key from a stored 0, which is the very value
            // expected here.
            EXPECT_EQ(store->GetInt("Rings", -1), 0) << "stored at once";
            EXPECT_EQ(store->GetInt("skin3", -1), 1);
            EXPECT_EQ(store->GetInt("SkinInUse", -1), 3);
        } else {
            EXPECT_FALSE(store->HasKey("Rings")) << "nothing saved";
        }
    }
}

TEST_F(SkinShopTest, TheSkinWornIsMarkedAndAPriceTooDearShowsAsSuch) {
    manager().SetRings(1000);
    ui().ShowSkins(true);
    // This one reference serves the whole test, because the same button is recoloured as skins are
    // shown. Its colour has to be read again after each ShowSkin.
    const UiImage& face = *ui().BuySkin->GetComponent<UiImage>();
    const struct {
        int skin;
        bool worn, for_sale, too_dear;
    } cases[] = {
        {0, true, false, false},   // worn from the start
        {1, false, false, false},  // owned, not worn
        {2, false, true, false},   // 500
        {4, false, true, false},   // 1000: exactly the balance
        {5, false, true, true},    // 1250
        {19, false, true, true},   // 5000
    };
    for (const auto& c : cases) {
        ShowSkin(c.skin);
        EXPECT_EQ(Shown(ui().SkinInUseMark), c.worn) << "skin " << c.skin;
        EXPECT_EQ(BuyShown(), c.for_sale) << "skin " << c.skin;
        if (!c.for_sale) continue;
        const UIController::ButtonLook& look = c.too_dear ? ui().BuyTooDearLook : ui().BuyLook;
        EXPECT_EQ(face.color, look.face) << "skin " << c.skin;
        EXPECT_EQ(ui().BuyButtonText->color, look.text) << "skin " << c.skin;
    }
    // If the two looks were alike, the colour checks above would pass whichever one the shop had
    // used.
    EXPECT_NE(ui().BuyLook.face, ui().BuyTooDearLook.face);
    EXPECT_NE(ui().BuyLook.text, ui().BuyTooDearLook.text);

    // Bought: the skin is worn at once, and marked so in the buy button's place.
    ShowSkin(4);
    // The price equals the balance, 1000 - 1000 = 0, which is what makes skin 2 too dear further
    // down.
    Tap(ui().SkinsPanel, "BuySkin");
    EXPECT_EQ(manager().SkinInUse, 4);
    EXPECT_FALSE(BuyShown());
    EXPECT_TRUE(Shown(ui().SkinInUseMark));
    ShowSkin(0);
    EXPECT_FALSE(Shown(ui().SkinInUseMark)) << "skin 0 is no longer worn";
    // The balance is 0 now: skin 2 (500) has become too dear.
    ShowSkin(2);
    EXPECT_EQ(face.color, ui().BuyTooDearLook.face);
}

// The number in the message is the shortfall, price less balance: 1250 - 1000 = 250.
TEST_F(SkinShopTest, PressingAPriceTooDearSaysSoAndChangesNothing) {
    manager().SetRings(1000);
    ui().ShowSkins(true);
    ShowSkin(5);  // 1250
    ASSERT_TRUE(BuyShown());
    // The second press needs the balance of 1000 that the first must leave alone, so the same
    // checks serve both.
    for (int press = 0; press < 2; ++press) {  // a tap, then the pad's A
        if (press == 0)
            Tap(ui().SkinsPanel, "BuySkin");
        else
            driver->PressPad(PadButton::A);
        ASSERT_TRUE(Message().activeInHierarchy()) << press;
        EXPECT_EQ(Message().GetComponent<UiText>()->text, "250 more rings needed");
        EXPECT_EQ(manager().Rings(), 1000);
        EXPECT_EQ(manager().OwnedSkins[5], 0);
        EXPECT_EQ(manager().SkinInUse, 0);
        EXPECT_TRUE(BuyShown());
        EXPECT_FALSE(store->HasKey("Rings")) << "nothing saved";
        EXPECT_FALSE(store->HasKey("skin5"));
        EXPECT_FALSE(store->HasKey("SkinInUse"));
    }
    // Brief: gone two seconds later, and gone at once when another skin is shown.
    Frames(125);
    // At 60 frames a second, 125 frames are just over two seconds, five frames past the 120 that
    // the message may last.
    EXPECT_FALSE(Message().activeSelf());
    // The message has timed out by now, so it has to be raised again before NextSkin can be seen
    // to take it down.
    Tap(ui().SkinsPanel, "BuySkin");
    ASSERT_TRUE(Message().activeSelf());
    Tap(ui().SkinsPanel, "NextSkin");
    EXPECT_FALSE(Message().activeSelf());
}

TEST_F(SkinShopTest, BrowsingWrapsRoundBothWays) {
    ui().ShowSkins(true);
    Tap(ui().SkinsPanel, "PreviousSkin");
    EXPECT_EQ(ui().GetCurrentSkin(), 19);
    EXPECT_EQ(ui().GetCurrentCharacter()->name(), "Skin19");
    Tap(ui().SkinsPanel, "NextSkin");
    EXPECT_EQ(ui().GetCurrentSkin(), 0);
    driver->PressKey(Key::Right);
    EXPECT_EQ(ui().GetCurrentSkin(), 1);
    driver->PressKey(Key::Left);
    // The first Left goes from 1 to 0 and the second wraps to 19, so the keys go round just as the
    // buttons do.
    driver->PressKey(Key::Left);
    EXPECT_EQ(ui().GetCurrentSkin(), 19);
}

// What counts is the skin on show at closing. Browsing to 5 passes skin 1, which is owned, yet
// skin 0 is still worn afterwards, so passing an owned skin does not put it on.
TEST_F(SkinShopTest, ClosingWearsTheLastOwnedSkinShownAndStoresIt) {
    const struct {
        int browse_to;
        int worn;
    } cases[] = {{1, 1}, {5, 0}};  // skin 5 is not owned: the worn skin stays
    for (const auto& c : cases) {
        TearDown();  // a fresh game for each case
        SetUp();
        Tap(ui().MainMenu, "SkinShop");
        ShowSkin(c.browse_to);
        Tap(ui().SkinsPanel, "Back");
        EXPECT_EQ(manager().SkinInUse, c.worn);
        // In the second case the worn skin never changed from 0, but closing writes the key all
        // the same; -1 would mean that nothing was stored.
        EXPECT_EQ(store->GetInt("SkinInUse", -1), c.worn) << "the choice is what is stored";
        EXPECT_EQ(runner().GetPlayerModel()->name(), "Skin" + std::to_string(c.worn));
        EXPECT_TRUE(Shown(ui().MainMenu)) << "back where it was opened";
        EXPECT_FALSE(Shown(ui().SkinsPanel));
    }
}

TEST_F(SkinShopTest, OpenedFromTheRoundOverScreenItReturnsThere) {
    NoContacts();
    ui().EnterLevel(1);
    Frames(3);
    manager().GameOver(true);
    Frame();
    Tap(ui().RoundOver, "SkinShop");
    // Entry screen 1 stands for the round over screen. It is noted on opening, and closing must go
    // back there and not to the main menu.
    EXPECT_EQ(ui().GetSkinEntryScreen(), 1);
    EXPECT_FALSE(ui().IsRoundOverVisible());
    driver->PressKey(Key::Escape);
    EXPECT_TRUE(ui().IsRoundOverVisible());
    EXPECT_TRUE(Shown(ui().NextLevelButton)) << "as it was";
    EXPECT_FALSE(Shown(ui().MainMenu));
    EXPECT_EQ(runner().GetCharacterAnimator()->currentState(), "Idle");
}

TEST_F(SkinShopTest, TheCourseAndTheRunnerAreHiddenAndFrozenWhileOpen) {
    Frames(10);
    ui().ShowSkins(true);
    // Read after the shop has opened, so the 10 frames already run do not count against the
    // freeze.
    const float d = runner().Distance;
    Frames(30);
    // Exact equality is meant: a frozen runner adds nothing to the distance, not even a rounding
    // error.
    EXPECT_EQ(runner().Distance, d);
    EXPECT_FALSE(runner().gameObject().activeSelf());
    EXPECT_FALSE(manager().TunnelGenerator->gameObject().activeSelf());
    EXPECT_FALSE(ui().MainCamera->gameObject().activeSelf());
    EXPECT_TRUE(ui().SkinCamera->gameObject().activeSelf());
    ui().ShowSkins(false);
    Frames(5);
    // The distance has to go on from d. A course started afresh on closing would have had only 5
    // frames to pass what 10 frames had covered.
    EXPECT_GT(runner().Distance, d) << "the menu course runs on";
    EXPECT_TRUE(ui().MainCamera->gameObject().activeSelf());
    EXPECT_FALSE(ui().SkinCamera->gameObject().activeSelf());
}

}  // namespace
}  // namespace tr::test
