#pragma once
// The track-bound component on the first child of every placed course object (obstacle and
// ring patterns, cross objects, walls). It carries the object's track distance and moves the
// object once per physics step, in this order:
//   spin      local rotation *= rotation of the Euler angles Speed (degrees per step);
//   fly up    once hit (FlyUp), 10 units a step towards the track frame's ceiling at the
//             frozen distance, for good; nothing else happens from then on;
//   roll      a rolling obstacle waits until the runner is less than 500 units behind it,
//             then its distance drops by RollSpeed per second down to 0; every step it moves
//             half way to its spot on the roll circle (radius: the tunnel radius one segment
//             on, less RollOffset) at its angle, drawn at first activation from -0.5, 0, 0.5.
// Without a current track the step does nothing at all. Pausing (no physics steps) stops it.
#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class Obstacle1Controller : public ComponentOf<Obstacle1Controller> {
  public:
    static constexpr float kRollTrigger = 500.0f;  // four segment lengths
    static constexpr float kFlyStep = 10.0f;       // world units per physics step

    // Set in the template.
    bool Roll = false;
    float RollOffset = 0;   // pivot height above the wall while rolling, world units
    float RollSpeed = 200;  // world units per second
    Vec3 Speed{0, 0, 0};    // spin per physics step, Euler degrees
    float FlyingUp = 0;     // 0.1 once hit; only "greater than 0" is tested

    // The angle around the tunnel axis while rolling, radians (0 at the bottom). A rolling
    // obstacle's first activation overwrites it.
    void SetAngle(float angle) { _Angle = angle; }
    float GetAngle() const { return _Angle; }
    // Track distance, world units: written by the course generator after placement, lowered
    // while rolling.
    float Distance() const { return _Distance; }
    void SetDistance(float distance) { _Distance = distance; }
    // Sets the object's local rotation to these Euler angles (degrees).
    void SetStartRotation(const Vec3& euler);
    void SetSpeed(const Vec3& speed) { Speed = speed; }
    void FlyUp() { FlyingUp = 0.1f; }

    void Start() override;
    void FixedUpdate() override;

  private:
    float _Angle = 0;
    float _Distance = 0;
};

}  // namespace tr
