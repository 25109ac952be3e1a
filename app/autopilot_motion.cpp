/*
 * Steps a copy of the runner's state forward and picks arrow keys for it. Within a frame
 * PressSpace comes first, then Advance, then JumpStep, because Advance reads the jump phase that
 * JumpStep moves. Turning shares no state with these, so it can be stepped separately.
 */
#include "app/autopilot_motion.h"

#include <cmath>

#include "runner/player_controller.h"

namespace tr {
namespace {
constexpr float kDecay = 0.6f;  // the turning speed's factor per frame
}

// max_rot_speed is not read from the player: it keeps its default.
PilotRunner PilotRunner::Of(const PlayerController& player) {
    PilotRunner r;
    r.rotation = player.GetRotation();
    r.rot_speed = player.GetRotationSpeed();
    r.max_rotation = player.GetMaxRotation();
    r.speed = player.GetSpeed();
    r.distance = player.Distance;
    r.jump_time = player.GetJumpTime();
    r.jump_dir = player.GetJumpDirection();
    r.dash_time = player.GetDashTime();
    r.allow_dash = player.GetAllowDash();
    return r;
}

void PilotRunner::PressSpace() {
    if (jump_time > 0) {
        if (allow_dash) {
            allow_dash = false;
            dash_time = 0.3f;
        }
        return;
    }
    allow_dash = true;
    jump_time = 0;
    jump_dir = 1.3f;
}

void PilotRunner::Turn(Steer steer, float dt) {
    if (steer == Steer::Left) rot_speed = -max_rot_speed;
    if (steer == Steer::Right) rot_speed = max_rot_speed;
    rotation = Clamp(rotation + dt * rot_speed, -max_rotation, max_rotation);
    rot_speed = rot_speed * kDecay;
}

float PilotRunner::Advance(float dt, float top) {
    // The phase runs from 0 to 0.5 and back, so lift goes from sin(pi) = 0 to sin(pi / 2) = 1.
    const float lift = std::sin((1.0f - jump_time) * kPi);
    // Once a dash ends, the min cuts the speed from 2 * top straight to top.
    speed = std::min(speed + 50.0f * dt, top);
    if (dash_time > 0) speed = 2.0f * top;
    distance = distance + dt * speed;
    return lift;
}

void PilotRunner::JumpStep(float dt) {
    // The jump phase stands still during a dash, which holds the height.
    if (dash_time >= 0) {
        dash_time = dash_time - dt;
        if (dash_time <= 0) jump_dir = -jump_dir;
        return;
    }
    if (jump_dir == 0) return;
    jump_time = jump_time + dt * jump_dir;
    if (jump_time >= 0.5f) {
        jump_time = 0.5f;
        jump_dir = -jump_dir;
    } else if (jump_time <= 0) {
        jump_time = 0;
        jump_dir = 0;
    }
}

Steer SteerTowards(float rotation, float rot_speed, float target, float dt, float max_rot_speed) {
    // Left alone, a turning speed s still carries the runner dt * s * (1 + 0.6 + 0.36 ...).
    const float carry = dt / (1.0f - kDecay);
    // With dt 0.02 a key at speed 2 carries 0.1 in all: from rest, a target 0.04 away gets no key,
    // one 0.06 away does.
    const float idle = std::fabs(target - (rotation + carry * rot_speed));
    const float right = std::fabs(target - (rotation + carry * max_rot_speed));
    const float left = std::fabs(target - (rotation - carry * max_rot_speed));
    if (right < idle && right <= left) return Steer::Right;
    if (left < idle) return Steer::Left;
    return Steer::None;
}

}  // namespace tr
