// The round-over screen: the result, the rings won, and the ways on (next level and double
// rings after a win, restart after a loss, back to the level select, the skin shop).
//
// The screen may come up in the middle of a frame (a fatal hit is handled in the physics
// step, before the frame's keys and touches are read); its buttons and keys, and the
// runner's Space restart, then take input only from the next frame on: the player always
// sees the result before anything can restart the level.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui_screen.h"
#include "platform/ui_widgets.h"
#include "runner/player_controller.h"
#include "ui/strings.h"
#include "ui/ui_controller.h"

namespace tr {

void UIController::NoteWallLoss(int cost, int held) { loss_note_ = LossNote{true, cost, held}; }

void UIController::NoteHitLoss(int cost, int held) { loss_note_ = LossNote{false, cost, held}; }

void UIController::ShowGameOver(bool success) { ShowGameOver(success, engine().inFixedStep()); }

void UIController::ShowGameOver(bool success, bool before_input) {
    Show(Stats, false);
    Show(RoundOver, true);
    // A fatal hit arrives in the physics step, before this frame's keys and touches are read:
    // then the screen takes input from the next frame on. Shown later in a frame (a win) or
    // between frames, it was up before the next frame's input.
    const long frame = engine().time().frameCount;
    round_over_frame_ = before_input ? frame : frame - 1;
    if (before_input) SetRoundOverInput(false);
    if (success) {
        Show(RestartButton, false);
        Show(NextLevelButton, true);
        SetText(RingsWon, "x" + std::to_string(Runner().GetTotalRingsWithBonus()));
        SetText(RingsMultiplier, "x2");
        Show(ExtraRingsButton, true);
        SetText(GameResult, Strings::Get("WIN"));
    } else {
        Show(RestartButton, true);
        Show(NextLevelButton, false);
        SetText(RingsWon, "x0");
        Show(ExtraRingsButton, false);
        SetText(GameResult, Strings::Get("LOSE"));
    }
    ShowRecord(success);
    // After a loss at a wall or an obstacle, why: the rings it asked and the rings held. Any
    // other end leaves the two lines blank.
    const std::optional<LossNote> loss = success ? std::nullopt : loss_note_;
    loss_note_.reset();
    if (loss) {
        const std::string cost = std::to_string(loss->cost), held = std::to_string(loss->held);
        SetText(LossReason, Strings::Get(loss->wall ? "WALL_LOSS" : "HIT_LOSS"));
        SetText(LossCost, Strings::Get(loss->wall ? "WALL_COST" : "HIT_COST", cost, held));
    } else {
        SetText(LossReason, "");
        SetText(LossCost, "");
    }
    // Enter and the pad's A take the way on that shows.
    if (UiScreen* keys = RoundOver ? RoundOver->GetComponent<UiScreen>() : nullptr) {
        const GameObject* way_on = (success ? NextLevelButton : RestartButton).get();
        keys->defaultButton =
            Ref<UiSelectable>(way_on ? way_on->GetComponent<UiSelectable>() : nullptr);
    }
}

// After a win, the level's record (this run's, when it set it); blank after a loss.
void UIController::ShowRecord(bool success) {
    const GameManager& game = Game();
    const std::optional<LevelRecord> record =
        success ? game.Records().Get(game.Round) : std::nullopt;
    if (!record) {
        SetText(RecordTitle, "");
        SetText(RecordRun, "");
        return;
    }
    // Rings as the card's other counts show them, the time as minutes:seconds (no words).
    const long tenths = std::lround(record->seconds * 10);
    char run[64];
    std::snprintf(run, sizeof run, "x%d  %ld:%02ld.%ld", record->rings, tenths / 600,
                  tenths / 10 % 60, tenths % 10);
    SetText(RecordTitle, Strings::Get(game.RecordBeaten() ? "RECORD_NEW" : "RECORD"));
    SetText(RecordRun, run);
}

void UIController::SetRoundOverInput(bool on) {
    round_over_input_ = on;
    GameObject* screen = RoundOver.get();
    if (!screen) return;
    std::vector<UiSelectable*> controls;
    screen->GetComponentsInChildren(controls);
    for (UiSelectable* c : controls) c->enabled = on;
    if (UiScreen* s = screen->GetComponent<UiScreen>()) s->enabled = on;
}

void UIController::HideRoundOver() { Show(RoundOver, false); }

bool UIController::IsRoundOverVisible() const { return Visible(RoundOver); }

bool UIController::RoundOverTakesInput() const {
    return IsRoundOverVisible() && engine().time().frameCount > round_over_frame_;
}

void UIController::NextLevelPressed() {
    Show(RoundOver, false);
    Show(Stats, true);
    Game().NextRound();
    Click();
}

void UIController::RestartLevelPressed() {
    HideRoundOver();
    Game().StartGame(Game().Round);
    Show(Stats, true);
    Click();
}

void UIController::BackFromRoundOverPressed() {
    HideRoundOver();
    ShowLevelSelect(true);
    Click();
}

void UIController::DoubleRingsPressed() {
    GameManager& manager = Game();
    manager.SetRings(SaturatingAdd(manager.Rings(), Runner().GetTotalRingsWithBonus()));
    // At once, as a win is: a crash or a kill on this screen must not lose the rings.
    manager.SaveGame();
    Show(ExtraRingsButton, false);
    Click();
}

}  // namespace tr
