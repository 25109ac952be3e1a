#include "runner/lost_ring_controller.h"

#include "platform/engine.h"
#include "platform/random.h"

namespace tr {

void LostRingController::Start() {
    const float vx = Random::Range(-VScale, VScale);
    const float vz = Random::Range(-VScale, VScale);
    Velocity = Vec3(vx, VScale, vz);
}

void LostRingController::Update() {
    const float dt = engine().time().delta;
    transform().SetPosition(transform().position() + Velocity * dt);
    Velocity += Gravity * dt;
    Timer -= dt;
    if (Timer <= 0) scene().Destroy(gameObject());
}

}  // namespace tr
