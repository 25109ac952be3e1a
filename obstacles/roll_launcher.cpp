/*
 * Hands a roller its starting values once, climbing the hierarchy to find the pattern that
 * supplies the distance.
 */
#include "obstacles/roll_launcher.h"

#include "obstacles/obstacle1_controller.h"
#include "obstacles/roll_controller.h"
#include "platform/game_object.h"

namespace tr {

void RollLauncher::Start() {
    RollController* roller = gameObject().GetComponent<RollController>();
    if (!roller) return;
    for (GameObject* up = transform().parent(); up; up = up->transform().parent()) {
        GameObject* first = up->transform().FirstChild();
        const Obstacle1Controller* pattern =
            first ? first->GetComponent<Obstacle1Controller>() : nullptr;
        if (!pattern) continue;
        // The distance is copied, not followed, so the pattern's own must be set before this runs.
        roller->SetDistance(pattern->Distance() + Ahead);
        roller->SetAngle(Angle);
        roller->SetRollSpeed(RollSpeed);
        // Stopping here lets the nearest pattern win.
        return;
    }
}

}  // namespace tr
