/*
 * Drives a pair of doors from one shared sine phase, which keeps them mirrored.
 */
#include "obstacles/slammer_controller.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace tr {

void SlammerController::Update() {
    if (Doors.size() < 2) return;
    // At s = 1 the doors stand at -25 and 25, at s = -1 at -75 and 75.
    const float s = std::sin(Angle);
    if (GameObject* left = Doors[0].get())
        left->transform().SetLocalPosition(Vec3(25 * s - 50, 0, 50));
    if (GameObject* right = Doors[1].get())
        right->transform().SetLocalPosition(Vec3(-25 * s + 50, 0, 50));
    Angle += 5 * engine().time().delta;
}

}  // namespace tr
