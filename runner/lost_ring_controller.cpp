#include "runner/lost_ring_controller.h"

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/transform.h"

namespace tr {

void LostRingController::Start() {
    const float vx = Random::Global().Range(-VScale, VScale);
    const float vz = Random::Global().Range(-VScale, VScale);
    Velocity = Vec3(vx, VScale, vz);
}

void LostRingController::Update() {
    const float dt = engine().time().delta;
    transform().SetPosition(transform().position() + Velocity * dt);
    Velocity += Gravity * dt;
    Timer -= dt;
    if (Timer <= 0) {
        scene().Destroy(gameObject());
        return;
    }
    if (GameObject* model = Model.get()) {
        constexpr float kSpin = 540.0f;  // degrees per second about the ring's own axis
        Transform& t = model->transform();
        t.SetLocalRotation(t.localRotation() * EulerToQuat(Vec3(0, kSpin * dt, 0)));
        // On and off ten times a second at the end, the way a lost thing fades.
        model->SetActive(Timer > 0.5f || static_cast<int>(Timer * 10.0f) % 2 == 0);
    }
}

}  // namespace tr
