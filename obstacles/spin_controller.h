#pragma once
// Turns its object by Speed degrees every frame (not scaled by time, so it also turns while
// the game is paused) about one Euler angle of its world rotation: Axis "y", "x" or "z",
// compared exactly; any other value does nothing.
//
// The component keeps its own Euler triple, read from the world rotation at first
// activation, and sets the world rotation from it each frame. Reading the angles back from
// the rotation every frame would not do for "x": read back, x always lies within -90 … 90,
// so a prop turning about x would stick at a quarter turn.
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class SpinController : public ComponentOf<SpinController> {
  public:
    float Speed = 1;  // degrees per frame
    std::string Axis = "y";

    void Start() override;
    void Update() override;

  private:
    Vec3 euler_{0, 0, 0};  // degrees, world
};

}  // namespace tr
