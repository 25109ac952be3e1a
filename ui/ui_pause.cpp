// The pause panel's ways out of a run: the same level again, or home to the main menu with
// the menu course behind it. Leaving a run is a loss: the game manager ends it as one (the
// level-finished report says lost, no rings are credited, nothing more is saved), and the
// round-over screen that a loss puts up makes way at once.
#include "core/game_manager.h"
#include "platform/engine.h"
#include "runner/player_controller.h"
#include "ui/ui_controller.h"

namespace tr {

void UIController::LeaveRun() {
    SetTimeScale(1);
    Game().GameOver(false);
    HideRoundOver();
}

void UIController::RestartFromPausePressed() {
    LeaveRun();
    RestartLevelPressed();
}

void UIController::HomeFromPausePressed() {
    LeaveRun();
    Show(Stats, false);
    Game().ShowMenuTunnel();
    // The menu's runner starts from rest, with no shield and no footsteps left from the run.
    PlayerController& runner = Runner();
    runner.StopFootstepsSound();
    runner.ResetPlayer(/*reset_speed=*/true, /*menu=*/true);
    ShowMainMenu(true);
    Click();
}

}  // namespace tr
