// The level select: a page of 20 level buttons (4 x 5), the previous and next page (they wrap
// round after 50 pages) and the way back to the main menu. Arrows or the d-pad walk the grid,
// the shoulder buttons turn the page, Esc or B goes back.
#include <vector>

#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "platform/game_object.h"
#include "track/level.h"
#include "ui/ui_controller.h"

namespace tr {

void BuildLevelSelect(GameObject& ui, UIController& c) {
    UiScreen& screen = ui::ScreenNode(ui, "LevelSelect");
    GameObject& page = screen.gameObject();
    // No dim over the whole screen: a full-screen blend costs about as much as the grid.
    IconImage(page, "Heading", {.anchor = {0, 1}, .position = {60, -50}, .size = {140, 140}},
              Icon::Levels, screens::kGold);
    c.LevelSelectText = Ref<UiText>(
        &screens::Text(page, "LevelSelectText",
                       {.anchor = {0.5f, 0.5f}, .position = {0, 680}, .size = {900, 100}}, ""));

    constexpr int kColumns = 4;
    std::vector<Ref<UiSelectable>> cells;
    c.LevelPageButtons.clear();
    for (int j = 0; j < UIController::LevelsPerPage; ++j) {
        const float x = (float(j % kColumns) - 1.5f) * 245;
        const float y = 500 - float(j / kColumns) * 225;
        UiButton& button = screens::TextButton(
            page, "Level" + std::to_string(j), {.position = {x, y}, .size = {215, 195}},
            std::to_string(ShownLevel(j)), [&c, j] { c.StartLevel(j); });
        c.LevelPageButtons.emplace_back(&button);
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

    screen.SetGrid(kColumns, cells);
    screen.defaultButton = cells.front();
    screen.onBack = back.onClick;
    screen.BindPad(PadButton::LeftShoulder, previous.onClick);
    screen.BindPad(PadButton::RightShoulder, next.onClick);
    page.SetActive(false);
    c.LevelSelect = Ref<GameObject>(&page);
}

}  // namespace tr
