/*
 * Adds the same turn to an object's local rotation on each physics step.
 */
#include "obstacles/ring_controller.h"

#include "platform/game_object.h"
#include "platform/transform.h"

namespace tr {

void RingController::FixedUpdate() {
    Transform& t = transform();
    t.SetLocalRotation(t.localRotation() * EulerToQuat(Speed));
}

}  // namespace tr
