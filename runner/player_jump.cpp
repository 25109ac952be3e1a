// Jump and dash. A jump carries the runner off the wall, across the tunnel axis and back
// in about 0.77 seconds; once per jump a dash holds the height for 0.3 seconds at twice
// the track speed.
#include "audio/audio.h"
#include "runner/player_controller.h"
#include "runner/runner_effects.h"

namespace tr {

void PlayerController::StartJump() {
    if (JumpTime > 0) {
        // In the air: the dash, once per jump.
        if (AllowDash) {
            AllowDash = false;
            DashTime = 0.3f;
            ActivateEffect(DashParticles);
            PlayClip(eClip::Dash);
        }
        return;
    }
    AllowDash = true;
    JumpTime = 0;
    JumpDirection = 1.3f;
    SetTrigger(triggers::kFalling);
}

void PlayerController::JumpStep(float dt) {
    if (DashTime >= 0) {
        // The height holds while the dash runs; then the jump turns round.
        DashTime = DashTime - dt;
        if (DashTime <= 0) {
            DeactivateEffect(DashParticles);
            JumpDirection = -JumpDirection;
        }
        return;
    }
    if (JumpDirection == 0) return;
    JumpTime = JumpTime + dt * JumpDirection;
    if (JumpTime >= 0.5f) {
        JumpTime = 0.5f;  // the apex shows in the next frame
        JumpDirection = -JumpDirection;
    } else if (JumpTime <= 0) {
        JumpTime = 0;
        JumpDirection = 0;
    }
}

}  // namespace tr
