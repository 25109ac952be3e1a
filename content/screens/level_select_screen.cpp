// The level select: a page of 20 level buttons (4 x 5), the previous and next page (they wrap
// round after 50 pages) and the way back to the main menu. The best level reached (where the
// play button continues) carries the runner and a gold line, a bonus level a star; a legend
// under the page says which is which; a level with a record kept has a ring. Arrows or the d-pad
// walk the grid, the shoulder buttons turn the page, Esc or B goes back.
#include <vector>

#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "platform/game_object.h"
#include "track/level.h"
#include "ui/strings.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

// Badges in the top corners of a level button; the number moves down a little to leave them
// room.
constexpr float kBadge = 64;
constexpr float kNumberDown = 12;

GameObject& BestMark(GameObject& button) {
    GameObject& mark = ui::StretchedNode(button, "BestMark");
    IconImage(mark, "Runner", {.anchor = {0, 1}, .position = {12, -4}, .size = {kBadge, kBadge}},
              Icon::Runner, screens::kGold);
    ui::Panel(mark, "Line", {.anchor = {0.5f, 0}, .position = {0, 12}, .size = {140, 14}},
              screens::kGold, 7);
    mark.SetActive(false);
    return mark;
}

GameObject& BonusMark(GameObject& button) {
    GameObject& mark = ui::Node(
        button, "BonusMark", {.anchor = {1, 1}, .position = {-12, -4}, .size = {kBadge, kBadge}});
    IconImage(mark, "Star", {.size = {kBadge, kBadge}}, Icon::Star, screens::kGold);
    mark.SetActive(false);
    return mark;
}

// A level won with a record kept: a ring in the bottom left corner.
GameObject& RecordMark(GameObject& button) {
    GameObject& mark =
        ui::Node(button, "RecordMark", {.anchor = {0, 0}, .position = {12, 4}, .size = {48, 48}});
    IconImage(mark, "Ring", {.size = {48, 48}}, Icon::Ring, screens::kGold);
    mark.SetActive(false);
    return mark;
}

// On a landscape screen the grid stands left of the middle, and the page's other parts in a
// column right of it: the heading, the page buttons in a row, the legend.
constexpr float kLandscapeGridX = -420;
constexpr float kLandscapeColumnX = 500;

// One line of the legend: the mark's symbol, then what it means; `landscape_y` in the column.
void LegendLine(GameObject& page, const char* name, float y, float landscape_y, Icon icon,
                const char* text_id) {
    GameObject& symbol =
        IconImage(page, name, {.position = {-260, y}, .size = {60, 60}}, icon, screens::kGold)
            .gameObject();
    ui::Landscape(symbol, {.position = {kLandscapeColumnX - 330, landscape_y}, .size = {60, 60}});
    GameObject& words =
        screens::Text(page, name, {.position = {130, y}, .size = {680, 60}}, Strings::Get(text_id),
                      screens::kSmallSize, screens::kWhite, TextAlign::Left)
            .gameObject();
    ui::Landscape(words, {.position = {kLandscapeColumnX + 60, landscape_y}, .size = {680, 60}});
}

}  // namespace

void BuildLevelSelect(GameObject& ui, UIController& c) {
    UiScreen& screen = ui::ScreenNode(ui, "LevelSelect");
    GameObject& page = screen.gameObject();
    // No dim over the whole screen: a full-screen blend costs about as much as the grid.
    GameObject& heading =
        IconImage(page, "Heading", {.anchor = {0, 1}, .position = {60, -50}, .size = {140, 140}},
                  Icon::Levels, screens::kGold)
            .gameObject();
    ui::Landscape(heading, {.position = {kLandscapeColumnX - 260, 420}, .size = {140, 140}});
    UiText& heading_text =
        screens::Text(page, "LevelSelectText",
                      {.anchor = {0.5f, 0.5f}, .position = {0, 680}, .size = {900, 100}}, "");
    ui::Landscape(heading_text.gameObject(),
                  {.position = {kLandscapeColumnX, 300}, .size = {760, 100}});
    c.LevelSelectText = Ref<UiText>(&heading_text);

    constexpr int kColumns = 4;
    std::vector<Ref<UiSelectable>> cells;
    c.LevelPageButtons.clear();
    c.LevelBestMarks.clear();
    c.LevelBonusMarks.clear();
    c.LevelRecordMarks.clear();
    for (int j = 0; j < UIController::LevelsPerPage; ++j) {
        const float x = (float(j % kColumns) - 1.5f) * 245;
        const float y = 500 - float(j / kColumns) * 225;
        UiButton& button = screens::TextButton(
            page, "Level" + std::to_string(j), {.position = {x, y}, .size = {215, 195}},
            std::to_string(ShownLevel(j)), [&c, j] { c.StartLevel(j); });
        ui::Landscape(button.gameObject(),
                      {.position = {kLandscapeGridX + x, 420 - float(j / kColumns) * 210},
                       .size = {215, 195}});
        if (UiText* number = ui::ButtonLabel(button))
            number->gameObject().GetComponent<UiRect>()->anchoredPosition.y = -kNumberDown;
        c.LevelPageButtons.emplace_back(&button);
        c.LevelBestMarks.emplace_back(&BestMark(button.gameObject()));
        c.LevelBonusMarks.emplace_back(&BonusMark(button.gameObject()));
        c.LevelRecordMarks.emplace_back(&RecordMark(button.gameObject()));
        cells.emplace_back(&button);
    }

    UiButton& previous =
        screens::IconButton(page, "PreviousPage", {.position = {-330, -600}, .size = {240, 190}},
                            Icon::Previous, [&c] { c.PreviousLevelPagePressed(); });
    UiButton& back = screens::IconButton(page, "Back", {.position = {0, -600}, .size = {240, 190}},
                                         Icon::Back, [&c] {
                                             c.ShowLevelSelect(false);
                                             c.ShowMainMenu(true);
                                         });
    UiButton& next =
        screens::IconButton(page, "NextPage", {.position = {330, -600}, .size = {240, 190}},
                            Icon::Next, [&c] { c.NextLevelPagePressed(); });
    for (UiButton* b : {&previous, &back, &next}) {
        const float x = b->gameObject().GetComponent<UiRect>()->anchoredPosition.x;
        ui::Landscape(b->gameObject(),
                      {.position = {kLandscapeColumnX + x * 260 / 330, 120}, .size = {240, 190}});
    }

    LegendLine(page, "LegendBest", -745, -80, Icon::Runner, "LEVEL_BEST");
    LegendLine(page, "LegendBonus", -815, -160, Icon::Star, "LEVEL_BONUS");
    LegendLine(page, "LegendRecord", -885, -240, Icon::Ring, "RECORD");

    screen.SetGrid(kColumns, cells);
    screen.defaultButton = cells.front();
    screen.onBack = back.onClick;
    screen.BindPad(PadButton::LeftShoulder, previous.onClick);
    screen.BindPad(PadButton::RightShoulder, next.onClick);
    page.SetActive(false);
    c.LevelSelect = Ref<GameObject>(&page);
}

}  // namespace tr
