/*
 * Moves a runner one frame at a time and turns its state into a place on the track. Jump only sets
 * state; Advance and JumpStep carry it out, sharing DashTime: the first doubles the speed by it,
 * the second counts it down. Some fading is per call, so equal results need equal frame steps.
 */
#include "runner/runner_motion.h"

#include <algorithm>
#include <cmath>

#include "platform/math.h"
#include "track/tunnel_generator.h"

namespace tr {

RunnerMotion::Leap RunnerMotion::Jump() {
    if (JumpTime > 0) {
        if (!AllowDash) return Leap::None;
        AllowDash = false;
        DashTime = 0.3f;
        return Leap::Dash;
    }
    AllowDash = true;
    JumpTime = 0;
    JumpDirection = 1.3f;
    return Leap::Jump;
}

void RunnerMotion::Advance(float dt, float top_speed) {
    Rotation = Clamp(Rotation + dt * RotationSpeed, -MaxRotation, MaxRotation);
    // Faded after use, so one press at 2 rad/s turns dt * 2 / 0.4 = 5 dt in all.
    RotationSpeed = RotationSpeed * 0.6f;  // per frame, not scaled by time
    Speed = std::min(Speed + 50.0f * dt, top_speed);
    // Comes after the cap to override it; the first step without a dash drops back to top_speed at
    // once.
    if (DashTime > 0) Speed = 2.0f * top_speed;
    Distance = Distance + dt * Speed;
}

bool RunnerMotion::JumpStep(float dt) {
    // Zero still counts as dashing, so the 0 set by Stopped passes here once and turns negative.
    if (DashTime >= 0) {
        // The height holds while the dash runs; then the jump turns round.
        DashTime = DashTime - dt;
        if (DashTime > 0) return false;
        JumpDirection = -JumpDirection;
        return true;
    }
    if (JumpDirection == 0) return false;
    JumpTime = JumpTime + dt * JumpDirection;
    if (JumpTime >= 0.5f) {
        JumpTime = 0.5f;  // the apex shows in the next frame
        JumpDirection = -JumpDirection;
    } else if (JumpTime <= 0) {
        JumpTime = 0;
        JumpDirection = 0;
    }
    return false;
}

void RunnerMotion::Glide(float dt) {
    Rotation = Rotation * 0.9f;  // per frame: rolls back to the bottom
    Distance = Distance + dt * Speed;
}

bool RunnerMotion::StopAt(float prev, float stop) {
    // Strict on the left: a step that begins at `stop` does not trigger again.
    if (!(prev < stop && Distance >= stop)) return false;
    Distance = stop;
    Speed = 0;
    return true;
}

void RunnerMotion::Stopped() {
    Speed = 0;
    DashTime = 0;
}

// Phase 0.25 gives sin(0.75 pi), about 0.71.
float RunnerMotion::Lift() const { return std::sin((1.0f - JumpTime) * kPi); }

RunnerPlacement PlaceOnTrack(const TunnelGenerator& track, float d, float h, float angle) {
    RunnerPlacement p;
    p.rbar = (track.GetTrackSegmentRotationAtDistance(d) +
              track.GetTrackSegmentRotationAtDistance(d + TunnelGenerator::SegmentLength)) *
             0.5f;
    // Without a centre, `target` stays empty while the rotation is still filled in.
    if (const std::optional<Vec3> centre = track.GetTrackSegmentPositionAtDistance(d))
        p.target =
            *centre + RotateByEuler(p.rbar, Vec3(h * std::sin(angle), -h * std::cos(angle), 0));
    p.rotation = EulerToQuat(Vec3(p.rbar.x, p.rbar.y, p.rbar.z + angle * kRad2Deg));
    return p;
}

}  // namespace tr
