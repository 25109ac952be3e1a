#pragma once
// How the runner moves, apart from what it shows and sounds: the turn round the wall, the
// speed, the distance, the jump and the dash. The live runner moves by it, and so does the
// ghost of a kept run, fed the steps the runner took: the same rules on the same steps give
// the same distances, angles and heights, frame for frame.
#include <cstdint>
#include <optional>

#include "platform/math.h"

namespace tr {

class TunnelGenerator;

struct RunnerMotion {
    float Distance = 0;              // track distance, world units
    float Speed = 5;                 // world units per second
    float Rotation = 0;              // radians, within +-MaxRotation
    float RotationSpeed = 0;         // radians per second
    float MaxRotationSpeed = 2;      // a held key; the scale of touch steering
    float MaxRotation = 1.0995574f;  // 63 degrees
    float JumpTime = 0;              // jump phase, 0 .. 0.5
    float JumpDirection = 0;         // phase per second: +1.3, -1.3 or 0
    bool AllowDash = true;           // this jump may still dash
    float DashTime = -1;             // seconds of dash left; negative: no dash

    enum class Leap { Jump, Dash, None };
    // A jump press: a jump from the wall, the dash once per jump in the air, or nothing.
    Leap Jump();
    // Turns by the rotation speed (which then fades, per frame), speeds up towards
    // `top_speed` (twice that while dashing) and moves the distance on.
    void Advance(float dt, float top_speed);
    // Rise, fall and dash; true in the step the dash ran out.
    bool JumpStep(float dt);
    // The finish: rolls back to the bottom at the speed the finish was reached with.
    void Glide(float dt);
    // Stops at `stop` when the step from `prev` reached it; true then.
    bool StopAt(float prev, float stop);
    // A hit: the runner stops, and a running dash ends at the next jump step.
    void Stopped();
    // How far the jump has carried the runner off the wall (about 0 on it, 1 at the apex).
    float Lift() const;
};

// One frame's step as the runner took it: what a ghost needs to take it again.
struct RunnerStep {
    float dt = 0;          // the frame's game time
    bool steered = false;  // the input set the rotation speed ...
    float steer = 0;       // ... to this
    uint8_t leaps = 0;     // jump presses read
    bool hit = false;      // a hit stopped the runner before the step
    bool operator==(const RunnerStep&) const = default;
};

// Where a runner at distance d, h from the axis and at `angle` stands on the track: the
// averaged track rotation (each Euler angle on its own: they stay within +-45, no
// wrap-around), the point, if the track has it, and the figure's turn, rolled by the angle so
// that the feet point to the wall.
struct RunnerPlacement {
    Vec3 rbar;
    std::optional<Vec3> target;
    Quat rotation;
};
RunnerPlacement PlaceOnTrack(const TunnelGenerator& track, float d, float h, float angle);

}  // namespace tr
