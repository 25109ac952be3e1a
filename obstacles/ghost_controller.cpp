/*
 * Bobs an object on a sine, between Offset - 15 and Offset + 15, one cycle taking about 1.26
 * seconds.
 */
#include "obstacles/ghost_controller.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/transform.h"

namespace tr {

// The random phase keeps objects that start together from bobbing in step.
void GhostController::Start() { Angle = Random::Global().Range(0.0f, kPi); }

void GhostController::Update() {
    Transform& t = transform();
    const Vec3 p = t.localPosition();
    t.SetLocalPosition(Vec3(p.x, 15 * std::sin(Angle) + Offset, p.z));
    Angle += 5 * engine().time().delta;
}

}  // namespace tr
