// The skin shop's controls over its stage (skin_stage.cpp): back (which puts the skin on),
// the previous and next skin, and the buy button with its price, dimmed with the price in red
// while the balance cannot pay it (a press then says how many rings are missing). The skin
// worn is marked where the buy button stands for a skin not owned. The arrows, the d-pad and
// the shoulder buttons step through the skins; Enter or A buys; Esc or B closes the shop
// (and puts on the last owned skin shown).
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "platform/game_object.h"
#include "ui/strings.h"
#include "ui/text_error_controller.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

constexpr Vec4 kShortRed{1, 0.45f, 0.4f, 1};
constexpr Vec4 kDimmedButton{0.28f, 0.26f, 0.32f, 1};

}  // namespace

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
    const UiPlacement buy_at{.anchor = {0.5f, 0}, .position = {0, 140}, .size = {900, 200}};
    UiButton& buy = screens::TextButton(
        shop, "BuySkin", buy_at, "", [&c] { c.BuySkinPressed(); }, screens::kGoldButton,
        screens::kInk);
    c.BuyLook = {screens::kGoldButton, screens::kInk};
    c.BuyTooDearLook = {kDimmedButton, kShortRed};

    // A skin owned has no buy button; the one worn says so in its place.
    GameObject& in_use = ui::Node(shop, "SkinInUse", buy_at);
    // The check, then the words from just right of it.
    IconImage(in_use, "Check", {.position = {-170, 0}, .size = {130, 130}}, Icon::Check,
              screens::kGold);
    screens::Text(in_use, "SkinInUseText", {.position = {190, 0}, .size = {540, 130}},
                  Strings::Get("SKIN_IN_USE"), screens::kHeadingSize, screens::kGold,
                  TextAlign::Left);
    in_use.SetActive(false);

    // Just above the buy button, for a moment after a press the balance cannot pay.
    UiText& short_text = screens::Text(
        shop, "ShopMessage", {.anchor = {0.5f, 0}, .position = {0, 365}, .size = {1000, 110}}, "",
        screens::kLabelSize, kShortRed);
    c.ShopMessage =
        Ref<TextErrorController>(&short_text.gameObject().AddComponent<TextErrorController>());
    short_text.gameObject().SetActive(false);

    c.BuySkin = Ref<GameObject>(&buy.gameObject());
    c.BuyButtonText = Ref<UiText>(ui::ButtonLabel(buy));
    c.SkinInUseMark = Ref<GameObject>(&in_use);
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
