/*
 * Moves its object in a straight line from StartPos towards a UI target, then destroys it.
 */
#include "ui/coin_ui_controller.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui_layer.h"

namespace tr {

void CoinUIController::Show(Ref<UiRect> target, const Vec3& start_pos) {
    Target = std::move(target);
    StartPos = start_pos;
}

void CoinUIController::Update() {
    const Camera* camera = Camera::Main(scene());
    const UiRect* target = Target.get();
    if (camera && target) {
        // The target's anchored position read as a screen point, at depth 0.
        const Vec2 p = target->anchoredPosition;
        // Recomputed each frame, so the flight follows a moving camera or target.
        const Vec3 point = camera->ScreenToWorldPoint(Vec3(p.x, p.y, 0));
        transform().SetPosition(StartPos + (point - StartPos) * Timer);
    }
    // Advances even without a camera or target, so the icon still gets destroyed.
    Timer += engine().time().delta;
    if (Timer > 1) scene().Destroy(gameObject());
}

void CoinUIController::RemapRefs(const CloneMap& map) { map.Remap(Target); }

}  // namespace tr
