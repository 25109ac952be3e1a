#include "ui/ui_controller.h"

#include "core/archon.h"
#include "core/game_manager.h"

namespace tr {

void UIController::RestartLevelPressed() {
    roundOverVisible = false;
    Archon::Instance().StartGame(Archon::Instance().GameManager().Round);
}

}  // namespace tr
