/*
 * Places the object from the current phase and only then advances it, so the first frame lands
 * exactly on Offset; the two coordinates not named by Axis are reset to Offset too.
 */
#include "obstacles/back_forth_controller.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace tr {

void BackForthController::Update() {
    const float swing = Range * std::sin(angle);
    Transform& t = transform();
    if (Axis == "x")
        t.SetLocalPosition(Vec3(Offset.x + swing, Offset.y, Offset.z));
    else if (Axis == "y")
        t.SetLocalPosition(Vec3(Offset.x, Offset.y + swing, Offset.z));
    else if (Axis == "z")
        t.SetLocalPosition(Vec3(Offset.x, Offset.y, Offset.z + swing));
    angle += Speed * engine().time().delta;
}

}  // namespace tr
