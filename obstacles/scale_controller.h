#pragma once
// Pulses its object: each frame the local scale becomes the scale it had at first activation
// plus |Range sin(angle)| on every axis, then the phase grows by Speed x dt.
#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class ScaleController : public ComponentOf<ScaleController> {
  public:
    float Speed = 100;  // phase speed, radians per second
    float Range = 1;    // pulse amplitude, added to the scale

    void Start() override;
    void Update() override;

  private:
    float angle = 0;
    Vec3 OriginalScale{1, 1, 1};
};

}  // namespace tr
