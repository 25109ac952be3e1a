#pragma once
// Rolls an object along the track towards its start by frame time, at the runner's edge
// radius (45) and a fixed angle around the tunnel axis: each frame the distance drops by
// RollSpeed x dt (no trigger, no floor at 0) and the object moves half way to its spot. Where
// the distance lies before the track's start the object stays where it is. No spin, no flying.
#include "platform/component.h"

namespace tr {

class RollController : public ComponentOf<RollController> {
  public:
    // Write-only in the game's design; the getters are for tests and the pilot.
    void SetAngle(float angle) { _Angle = angle; }  // radians, 0 at the bottom
    void SetDistance(float distance) { _Distance = distance; }
    void SetRollSpeed(float speed) { _RollSpeed = speed; }  // world units per second
    float GetDistance() const { return _Distance; }

    void Update() override;

  private:
    float _Angle = 0;
    float _Distance = 0;
    float _RollSpeed = 10;
};

}  // namespace tr
