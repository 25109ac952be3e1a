#pragma once
// Turns its object about its own axes by the Euler angles Speed every physics step (local
// rotation *= rotation of Speed), like an obstacle's spin; it stands still while paused.
#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class RingController : public ComponentOf<RingController> {
  public:
    Vec3 Speed{0, 0, 0};  // Euler degrees per physics step

    void FixedUpdate() override;
};

}  // namespace tr
