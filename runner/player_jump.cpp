// Jump and dash. A jump carries the runner off the wall, across the tunnel axis and back
// in about 0.77 seconds; once per jump a dash holds the height for 0.3 seconds at twice
// the track speed.
#include <cstdint>

#include "audio/audio.h"
#include "runner/player_controller.h"
#include "runner/runner_effects.h"

namespace tr {

void PlayerController::StartJump() {
    if (step_.leaps < UINT8_MAX) ++step_.leaps;
    switch (Jump()) {
        case Leap::Dash:
            ActivateEffect(DashParticles);
            PlayClip(eClip::Dash);
            break;
        case Leap::Jump:
            SetTrigger(triggers::kFalling);
            break;
        case Leap::None:
            break;
    }
}

void PlayerController::JumpStep(float dt) {
    if (RunnerMotion::JumpStep(dt)) DeactivateEffect(DashParticles);
}

}  // namespace tr
