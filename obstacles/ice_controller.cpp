/*
 * Moves each falling piece down by elapsed time and recycles it at the top, so a fixed set of
 * pieces gives endless ice.
 */
#include "obstacles/ice_controller.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"

namespace tr {

void IceController::Update() {
    const float dt = engine().time().delta;
    for (const Ref<GameObject>& node : Particles) {
        GameObject* piece = node.get();
        if (!piece) continue;
        Transform& t = piece->transform();
        Vec3 p = t.localPosition() + Speed * dt;
        // At 100 units a second, a piece at -49 reaches -51 after 0.02 s and restarts at 100; the
        // overshoot is dropped.
        if (p.y < -50) {
            const int a = Random::Global().Range(-50, 50);
            const int b = Random::Global().Range(-50, 50);
            p = Vec3(static_cast<float>(a), 100, static_cast<float>(b));
        }
        t.SetLocalPosition(p);
    }
}

}  // namespace tr
