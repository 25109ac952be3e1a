/*
 * Advances a stored Euler triple and writes it over the world rotation, so a turn made elsewhere
 * lasts only until the next write.
 */
#include "obstacles/spin_controller.h"

#include "platform/game_object.h"
#include "platform/transform.h"

namespace tr {

void SpinController::Start() { euler_ = transform().eulerAngles(); }

void SpinController::Update() {
    if (Axis == "y")
        euler_.y += Speed;
    else if (Axis == "x")
        euler_.x += Speed;
    else if (Axis == "z")
        euler_.z += Speed;
    else
        return;
    transform().SetEulerAngles(euler_);
}

}  // namespace tr
