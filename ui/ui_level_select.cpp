// Play, the level select and its pages of level buttons.
#include <string>

#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/ui_builder.h"
#include "platform/ui_widgets.h"
#include "track/level.h"
#include "ui/ui_controller.h"

namespace tr {

// Integer division gives the page: with 20 levels a page, best level 45 opens page 2, which holds
// 40 to 59. Anything above 999 is held at the last page, 49, so the index stays below
// MaxLevelPages.
int UIController::PageOfBestRound(int best_round) {
    return best_round > 999 ? MaxLevelPages - 1 : best_round / LevelsPerPage;
}

void UIController::PlayPressed() {
    ShowMainMenu(false);
    Show(Stats, true);
    Click();
    Game().StartGame(Game().BestRound);
}

void UIController::EnterLevel(int level) {
    ShowMainMenu(false);
    ShowLevelSelect(false);
    Show(Stats, true);
    Game().StartGame(level);
}

void UIController::SelectLevelPressed() {
    ShowMainMenu(false);
    ShowLevelSelect(true);
    Click();
}

void UIController::ShowLevelSelect(bool show) {
    Show(LevelSelect, show);
    // The page moves only on opening. Hiding leaves it alone, because StartLevel hides the screen
    // first and then still works out its level from CurrentLevelPage.
    if (show) CurrentLevelPage = PageOfBestRound(Game().BestRound);
    UpdateLevelSelect();
}

void UIController::UpdateLevelSelect() {
    const int best = Game().BestRound;
    for (size_t j = 0; j < LevelPageButtons.size(); ++j) {
        UiButton* button = LevelPageButtons[j].get();
        // An empty slot is skipped together with its marks; j still advances, so later buttons
        // keep their levels.
        if (!button) continue;
        const int level = LevelOnPage(CurrentLevelPage, static_cast<int>(j));
        if (UiText* label = ui::ButtonLabel(*button))
            label->text = std::to_string(ShownLevel(level));
        button->interactable = true;
        // Progress is shown, never enforced: the play button's level and the bonus levels.
        if (j < LevelBestMarks.size()) Show(LevelBestMarks[j], level == best);
        if (j < LevelBonusMarks.size()) Show(LevelBonusMarks[j], GameManager::IsBonusLevel(level));
        if (j < LevelRecordMarks.size())
            Show(LevelRecordMarks[j], Game().Records().Get(level).has_value());
    }
}

void UIController::NextLevelPagePressed() {
    // Wraps around: from page 49 the next is 0.
    CurrentLevelPage = CurrentLevelPage + 1 >= MaxLevelPages ? 0 : CurrentLevelPage + 1;
    UpdateLevelSelect();
    Click();
}

void UIController::PreviousLevelPagePressed() {
    // The other way round, page 0 steps back to 49.
    CurrentLevelPage = CurrentLevelPage - 1 < 0 ? MaxLevelPages - 1 : CurrentLevelPage - 1;
    UpdateLevelSelect();
    Click();
}

void UIController::StartLevel(int level) {
    ShowLevelSelect(false);
    // The argument is a position, not a level: position 5 on page 2 starts level 45.
    Game().StartGame(LevelOnPage(CurrentLevelPage, level));
    Show(Stats, true);
    Click();
}

}  // namespace tr
