// The skin shop's controls over its stage (skin_stage.cpp): back (which puts the skin on),
// the previous and next skin, and the buy button with its price. The arrows, the d-pad and
// the shoulder buttons step through the skins; Enter or A buys; Esc or B closes the shop
// (and puts on the last owned skin shown).
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "platform/game_object.h"
#include "ui/ui_controller.h"

namespace tr {

void BuildSkinShop(GameObject& ui, UIController& c) {
    UiScreen& screen = ui::ScreenNode(ui, "SkinsPanel");
    GameObject& shop = screen.gameObject();

    UiButton& back = screens::IconButton(
        shop, "Back", {.anchor = {0, 1}, .position = {40, -40}, .size = {180, 180}}, Icon::Back,
        [&c] { c.ShowSkins(false); });
    UiButton& previous = screens::IconButton(
        shop, "PreviousSkin", {.anchor = {0, 0.5f}, .position = {40, 0}, .size = {200, 300}},
        Icon::Previous, [&c] { c.PreviousSkin(); });
    UiButton& next = screens::IconButton(
        shop, "NextSkin", {.anchor = {1, 0.5f}, .position = {-40, 0}, .size = {200, 300}},
        Icon::Next, [&c] { c.NextSkin(); });
    UiButton& buy = screens::TextButton(
        shop, "BuySkin", {.anchor = {0.5f, 0}, .position = {0, 140}, .size = {900, 200}}, "",
        [&c] { c.BuySkinPressed(); }, screens::kGoldButton, screens::kInk);

    c.BuySkin = Ref<GameObject>(&buy.gameObject());
    c.BuyButtonText = Ref<UiText>(ui::ButtonLabel(buy));
    screen.defaultButton = Ref<UiSelectable>(&buy);
    screen.onBack = back.onClick;
    for (Key k : {Key::Left, Key::A}) screen.BindKey(k, previous.onClick);
    for (Key k : {Key::Right, Key::D}) screen.BindKey(k, next.onClick);
    screen.BindPad(PadButton::LeftShoulder, previous.onClick);
    screen.BindPad(PadButton::RightShoulder, next.onClick);
    // The pad's A buys the skin shown, and only while it is for sale.
    screen.BindPad(PadButton::A, [&c] {
        if (c.BuySkin && c.BuySkin->activeSelf()) c.BuySkinPressed();
    });
    shop.SetActive(false);
    c.SkinsPanel = Ref<GameObject>(&shop);
}

}  // namespace tr
