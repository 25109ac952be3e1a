#pragma once
// Swings its object along one local axis around Offset: each frame the named coordinate
// becomes Offset + Range sin(angle), then the phase grows by Speed x dt (period 2 pi / Speed
// seconds). Axis is "x", "y" or "z", compared exactly: any other value leaves the position
// alone, though the phase still runs.
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class BackForthController : public ComponentOf<BackForthController> {
  public:
    float Speed = 100;     // phase speed, radians per second
    float Range = 50;      // amplitude, world units
    Vec3 Offset{0, 0, 0};  // centre, local
    std::string Axis = "z";

    void Update() override;

  private:
    float angle = 0;
};

}  // namespace tr
