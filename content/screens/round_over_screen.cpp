// The round-over screen over the finished course: the result, the rings won, and the ways
// on. After a win: the next level and the double-rings button; after a loss: restart (and,
// after a wall or an obstacle hit the runner could not pay, the rings it asked and the rings
// held). Both:
// the level select and the skin shop. Enter or A takes the way on; Esc or B goes to the
// level select; Space (the runner's key) plays the level again.
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "platform/game_object.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

// On a landscape screen the card is wide and low, under the ring balance: the result, the
// rings won and the record in its left half; the ways on in its right half.
constexpr float kLandscapeLeft = -450, kLandscapeRight = 430;

// A node of the card, placed from the card's middle on a landscape screen.
GameObject& Wide(GameObject& node, Vec2 position, Vec2 size) {
    ui::Landscape(node, {.position = position, .size = size});
    return node;
}
GameObject& Wide(UiText& text, Vec2 position, Vec2 size) {
    return Wide(text.gameObject(), position, size);
}

}  // namespace

void BuildRoundOver(GameObject& ui, UIController& c) {
    UiScreen& screen = ui::ScreenNode(ui, "RoundOver");
    GameObject& over = screen.gameObject();
    screens::Backdrop(over);
    // Solid: the bonus bricks' big labels stand right behind it after a win.
    GameObject& card = screens::Card(over, "Card", {.anchor = {0.5f, 0.5f}, .size = {960, 1360}},
                                     screens::kSolidCard);
    Wide(card, Vec2(0, -40), Vec2(1800, 860));

    c.GameResult = Ref<UiText>(&screens::Text(
        card, "GameResult", {.anchor = {0.5f, 1}, .position = {0, -60}, .size = {920, 170}}, "",
        screens::kTitleSize, screens::kGold));
    Wide(*c.GameResult, Vec2(kLandscapeLeft, 250), Vec2(820, 170));
    Wide(IconImage(card, "RingIcon",
                   {.anchor = {0.5f, 1}, .position = {-170, -295}, .size = {130, 130}}, Icon::Ring,
                   screens::kGold)
             .gameObject(),
         Vec2(kLandscapeLeft - 170, 50), Vec2(130, 130));
    c.RingsWon = Ref<UiText>(&screens::Text(
        card, "RingsWon", {.anchor = {0.5f, 1}, .position = {130, -290}, .size = {420, 140}}, "x0",
        screens::kHeadingSize, screens::kWhite, TextAlign::Left));
    Wide(*c.RingsWon, Vec2(kLandscapeLeft + 130, 50), Vec2(420, 140));

    // The way on: one of the two shows, at the same place.
    const UiPlacement way_on{.anchor = {0.5f, 0.5f}, .position = {0, 60}, .size = {640, 230}};
    UiButton& next = screens::IconButton(
        card, "NextLevelButton", way_on, Icon::Play, [&c] { c.NextLevelPressed(); },
        screens::kGreen);
    UiButton& restart = screens::IconButton(
        card, "RestartButton", way_on, Icon::Restart, [&c] { c.RestartLevelPressed(); },
        screens::kGreen);
    for (UiButton* b : {&next, &restart})
        Wide(b->gameObject(), Vec2(kLandscapeRight, 240), Vec2(640, 230));

    UiButton& extra = ui::Button(
        card, "ExtraRingsButton",
        {.anchor = {0.5f, 0.5f}, .position = {0, -220}, .size = {640, 190}}, "",
        [&c] { c.DoubleRingsPressed(); }, {.color = screens::kGoldButton, .cornerRadius = 40});
    Wide(extra.gameObject(), Vec2(kLandscapeRight, 10), Vec2(640, 190));
    IconImage(extra.gameObject(), "RingIcon",
              {.anchor = {0.5f, 0.5f}, .position = {-90, 0}, .size = {120, 120}}, Icon::Ring,
              screens::kInk);
    c.RingsMultiplier = Ref<UiText>(
        &screens::Text(extra.gameObject(), "RingsMultiplier",
                       {.anchor = {0.5f, 0.5f}, .position = {70, 0}, .size = {220, 150}}, "x2",
                       screens::kHeadingSize, screens::kInk));

    // After a loss at a wall or an obstacle, where the double-rings button stands after a
    // win: why.
    c.LossReason = Ref<UiText>(&screens::Text(
        card, "LossReason", {.anchor = {0.5f, 0.5f}, .position = {0, -170}, .size = {900, 100}}, "",
        screens::kLabelSize, screens::kGold));
    c.LossCost = Ref<UiText>(&screens::Text(
        card, "LossCost", {.anchor = {0.5f, 0.5f}, .position = {0, -275}, .size = {900, 90}}, "",
        screens::kSmallSize));
    Wide(*c.LossReason, Vec2(kLandscapeRight, 40), Vec2(900, 100));
    Wide(*c.LossCost, Vec2(kLandscapeRight, -65), Vec2(900, 90));

    // After a win, between the rings won and the way on: the level's record, and whether
    // this run set it, on one line either side of the middle.
    constexpr float kRecordSize = 50;
    c.RecordTitle = Ref<UiText>(&screens::Text(
        card, "RecordTitle", {.anchor = {0.5f, 0.5f}, .position = {-240, 215}, .size = {460, 56}},
        "", kRecordSize, screens::kGold, TextAlign::Right));
    c.RecordRun = Ref<UiText>(&screens::Text(
        card, "RecordRun", {.anchor = {0.5f, 0.5f}, .position = {240, 215}, .size = {460, 56}}, "",
        kRecordSize, screens::kWhite, TextAlign::Left));
    Wide(*c.RecordTitle, Vec2(kLandscapeLeft - 200, -150), Vec2(380, 56));
    Wide(*c.RecordRun, Vec2(kLandscapeLeft + 200, -150), Vec2(380, 56));

    UiButton& levels = screens::IconButton(
        card, "LevelSelect", {.anchor = {0.5f, 0}, .position = {-180, 70}, .size = {300, 200}},
        Icon::Levels, [&c] { c.BackFromRoundOverPressed(); });
    UiButton& shop = screens::IconButton(
        card, "SkinShop", {.anchor = {0.5f, 0}, .position = {180, 70}, .size = {300, 200}},
        Icon::Shop, [&c] { c.ShowSkins(true); });
    Wide(levels.gameObject(), Vec2(kLandscapeRight - 180, -290), Vec2(300, 200));
    Wide(shop.gameObject(), Vec2(kLandscapeRight + 180, -290), Vec2(300, 200));

    c.NextLevelButton = Ref<GameObject>(&next.gameObject());
    c.RestartButton = Ref<GameObject>(&restart.gameObject());
    c.ExtraRingsButton = Ref<GameObject>(&extra.gameObject());
    screen.defaultButton = Ref<UiSelectable>(&next);
    screen.onBack = levels.onClick;
    over.SetActive(false);
    c.RoundOver = Ref<GameObject>(&over);
}

}  // namespace tr
