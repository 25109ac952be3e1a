/*
 * Pulses an object's scale around a phase that advances with frame time.
 */
#include "obstacles/scale_controller.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace tr {

void ScaleController::Start() { OriginalScale = transform().localScale(); }

void ScaleController::Update() {
    // The absolute value keeps the offset from going negative and gives two pulses per full sine
    // cycle.
    const float a = std::fabs(Range * std::sin(angle));
    transform().SetLocalScale(OriginalScale + Vec3(a));
    angle += Speed * engine().time().delta;
}

}  // namespace tr
