#pragma once
// The pilot's model of the runner, one frame at a time, as the run step moves it: an arrow
// key sets the turning speed, which decays by a fixed factor every frame; the speed climbs
// to the track speed and doubles while a dash runs; Space jumps, or dashes in the air; and
// the jump phase moves after the runner has been placed, so the height shown lags a frame.
#include "platform/math.h"

namespace tr {

class PlayerController;

enum class Steer : signed char { Left = -1, None = 0, Right = 1 };

struct PilotRunner {
    float rotation = 0, rot_speed = 0, max_rotation = 1.0995574f,
          max_rot_speed = 2;  // a held arrow key, radians per second
    float speed = 0, distance = 0;
    float jump_time = 0, jump_dir = 0, dash_time = -1;
    bool allow_dash = true;

    static PilotRunner Of(const PlayerController& player);

    void PressSpace();                 // a jump on the ground, the dash in the air
    void Turn(Steer steer, float dt);  // the keys, the turn and its decay
    // Speed and distance; returns the lift the frame's placement uses.
    float Advance(float dt, float top);
    void JumpStep(float dt);
    bool OnGround() const { return jump_time <= 0 && jump_dir == 0; }
    // In the air after this jump's dash: smash panes break.
    bool Breaks() const { return jump_time > 0 && !allow_dash; }
};

// The key for this frame that brings the angle the runner comes to rest at nearest the
// target, given that a held key's speed decays after it is let go.
Steer SteerTowards(float rotation, float rot_speed, float target, float dt, float max_rot_speed);

}  // namespace tr
