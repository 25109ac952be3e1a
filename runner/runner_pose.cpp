#include "runner/runner_pose.h"

#include <algorithm>
#include <cmath>

#include "names/animator_triggers.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/pivot_rig.h"
#include "runner/ghost_runner.h"
#include "runner/player_controller.h"

namespace tr {
namespace {

// The angles of one pose, in degrees (x: forwards lean or backwards swing, z: sideways).
struct Pose {
    float body_lean = 0, body_roll = 0, body_drop = 0;  // drop in model units
    float arm_swing = 0, arm_spread = 0;                // left arm; the right one mirrors
    float leg_swing = 0, leg_spread = 0;                // left leg; the right one mirrors
    float arms_together = 0, legs_together = 0;         // swing both limbs of a pair alike
};

// 0 at the start, 1 after `time` seconds, eased.
float EaseIn(float t, float time) { return EaseRamp(t, 0, time); }

Pose RunPose(float phase) {
    const float s = std::sin(2 * kPi * phase);
    Pose p;
    // Positive x swings a hanging limb backwards: the left leg goes forward as the left arm
    // goes back.
    p.leg_swing = -42 * s;
    p.arm_swing = 38 * s;
    p.arm_spread = 10;
    p.body_lean = 12;
    // Highest mid-stride, twice a cycle.
    p.body_drop = 0.035f * (1 - std::abs(std::cos(2 * kPi * phase)));
    return p;
}

Pose IdlePose(float t) {
    Pose p;
    p.arm_spread = 12 + 3 * std::sin(kPi * t);
    p.body_drop = 0.01f * (1 + std::sin(kPi * t));
    return p;
}

Pose FallingPose(float t) {
    const float k = EaseIn(t, 0.18f);
    Pose p;
    p.body_lean = 18 * k;
    p.body_drop = 0.08f * k;
    p.legs_together = -55 * k;  // knees drawn up in front
    p.leg_spread = 14 * k;
    p.arm_spread = 105 * k;  // arms out like wings
    p.arm_swing = -15 * k;
    return p;
}

Pose HitPose(float t) {
    const float k = EaseIn(t, 0.08f) * (1 - EaseIn(t - 0.2f, 0.2f));
    Pose p;
    p.body_lean = -24 * k;
    p.body_roll = 14 * k * std::sin(kPi * 10 * t);
    p.arms_together = -80 * k;  // thrown up in front
    p.arm_spread = 30 * k;
    p.leg_swing = 20 * k;
    return p;
}

Pose DeathPose(float t) {
    const float k = EaseIn(t, 0.6f);
    Pose p;
    p.body_lean = 80 * k;
    p.body_drop = 0.28f * k;
    p.legs_together = -70 * k;  // on the knees
    p.arms_together = -60 * k;  // limp, forward
    p.arm_spread = 20 * k;
    return p;
}

}  // namespace

void RunnerPose::Start() {
    body_ = RigPivot::Find(transform(), "Body");
    const Transform& arms = body_.TransformOr(transform());
    arm_left_ = RigPivot::Find(arms, "ArmL");
    arm_right_ = RigPivot::Find(arms, "ArmR");
    leg_left_ = RigPivot::Find(transform(), "LegL");
    leg_right_ = RigPivot::Find(transform(), "LegR");
}

void RunnerPose::Update() {
    const Animator* anim = gameObject().GetComponent<Animator>();
    if (!anim) return;
    const float dt = engine().time().delta * anim->speed;
    const std::string& state = anim->currentState();
    const float t = anim->stateTime();

    Pose p;
    if (state == triggers::kRun.name) {
        float speed = 0;
        if (GameObject* runner = transform().parent()) {
            if (const PlayerController* player = runner->GetComponent<PlayerController>())
                speed = player->GetSpeed();
            else if (const GhostRunner* ghost = runner->GetComponent<GhostRunner>())
                speed = ghost->Motion().Speed;
        }
        phase_ = std::fmod(phase_ + dt * std::max(speed / strideLength, minStrideRate), 1.0f);
        p = RunPose(phase_);
    } else if (state == triggers::kFalling.name) {
        p = FallingPose(t);
    } else if (state == triggers::kHit.name) {
        p = HitPose(t);
    } else if (state == triggers::kDeath.name) {
        p = DeathPose(t);
    } else {
        p = IdlePose(t);
    }

    body_.Lift(-p.body_drop);
    body_.Turn({p.body_lean, 0, p.body_roll});
    arm_left_.Turn({p.arm_swing + p.arms_together, 0, -p.arm_spread});
    arm_right_.Turn({-p.arm_swing + p.arms_together, 0, p.arm_spread});
    leg_left_.Turn({p.leg_swing + p.legs_together, 0, -p.leg_spread});
    leg_right_.Turn({-p.leg_swing + p.legs_together, 0, p.leg_spread});
}

}  // namespace tr
