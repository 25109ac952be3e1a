/*
 * Repositions its object every frame from the screen's proportions: a screen twice as tall as wide
 * gives (0, 36, -72).
 */
#include "ui/camera_sizer.h"

#include "platform/engine.h"

namespace tr {

Vec3 CameraSizer::PositionFor(const Screen& screen) {
    const float a = static_cast<float>(screen.height) / static_cast<float>(screen.width) * 15.0f;
    return Vec3(0, a + 6, -12 - 2 * a);
}

void CameraSizer::Update() { transform().SetPosition(PositionFor(engine().screen())); }

}  // namespace tr
