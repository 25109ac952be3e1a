#include "obstacles/monster_pose.h"

#include <algorithm>
#include <cmath>

#include "names/animator_triggers.h"
#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/pivot_rig.h"

namespace tr {

namespace {

// One pose; angles in degrees.
struct Pose {
    float squash = 1;       // body height factor; the width gets 1 / sqrt of it
    float lift = 0;         // share of MonsterPose::lift, 0..1
    float lean = 0;         // about x: negative leans forward (towards -z)
    float roll = 0;         // about z
    float arm_raise = 12;   // arms out to the sides
    float arm_forward = 0;  // arms swung towards -z
    float arm_swing = 0;    // left arm forward by this much, the right one back
    float nod = 0;          // head about x: negative dips forward
    float jaw = 0;          // negative opens
};

// Rises over [a, a + in], holds, falls over [b, b + out].
float Bump(float t, float a, float in, float b, float out) {
    return EaseRamp(t, a, in) * (1 - EaseRamp(t, b, out));
}

// One breath takes `length` seconds. The roll runs at half that rate, so within one length it
// leans to one side and returns to 0. The jaw stays between -8 and 0, since s is never below -1.
Pose IdlePose(float t, float length) {
    const float s = std::sin(2 * kPi * t / length);
    Pose p;
    p.squash = 1 + 0.04f * s;
    p.roll = 3 * std::sin(kPi * t / length);
    p.arm_raise = 14 + 8 * s;
    p.arm_swing = 10 * std::sin(2 * kPi * t / length + 1);
    p.nod = 4 * s;
    p.jaw = -4 * (1 + s);
    return p;
}

// The three pulses overlap so that one blends into the next: crouch 0 to 0.18, air 0.12 to 0.48,
// land 0.44 to 0.60.
Pose JumpPose(float t) {
    const float crouch = Bump(t, 0, 0.1f, 0.12f, 0.06f);
    const float air = Bump(t, 0.12f, 0.06f, 0.40f, 0.08f);
    const float land = Bump(t, 0.44f, 0.04f, 0.49f, 0.11f);
    Pose p;
    p.squash = 1 - 0.25f * crouch + 0.18f * air - 0.15f * land;
    // The clamp holds the sine to a single arch from 0.12 to 0.46 s, highest at 0.29; without it
    // the body would sink below its rest height before and after.
    p.lift = std::sin(kPi * std::clamp((t - 0.12f) / 0.34f, 0.0f, 1.0f));
    p.arm_raise = 15 + 25 * crouch + 125 * air;
    p.arm_forward = -20 * crouch;
    p.nod = 10 * crouch - 12 * air;
    p.jaw = -28 * air;
    return p;
}

// The wind-up fades from 0.14 to 0.20 while the strike grows, so the lean swings from back to
// front. At t = 0.25 only the strike is left: lean -28, arms 95 forward, jaw -38.
Pose AttackPose(float t) {
    const float windup = Bump(t, 0, 0.12f, 0.14f, 0.06f);
    const float strike = Bump(t, 0.14f, 0.06f, 0.32f, 0.16f);
    Pose p;
    p.squash = 1 + 0.08f * windup - 0.06f * strike;
    p.lean = 14 * windup - 28 * strike;
    p.arm_raise = 20 + 20 * windup;
    p.arm_forward = -45 * windup + 95 * strike;
    p.nod = 8 * windup - 22 * strike;
    p.jaw = -8 * windup - 38 * strike;
    return p;
}

}  // namespace

void MonsterPose::Start() {
    body_ = RigPivot::Find(transform(), "Body");
    const Transform& limbs = body_.TransformOr(transform());
    arm_left_ = RigPivot::Find(limbs, "ArmL");
    arm_right_ = RigPivot::Find(limbs, "ArmR");
    head_ = RigPivot::Find(limbs, "Head");
    jaw_ = head_.get() ? RigPivot::Find(head_.get()->transform(), "Jaw") : RigPivot();
}

void MonsterPose::Update() {
    const Animator* anim = gameObject().GetComponent<Animator>();
    if (!anim) return;
    const std::string& state = anim->currentState();
    const float t = anim->stateTime();
    Pose p;
    if (state == triggers::kJump.name) {
        p = JumpPose(t);
    } else if (state == triggers::kAttack.name) {
        p = AttackPose(t);
    } else {
        const int i = anim->currentStateIndex();
        const float length = anim->controller && i >= 0
                                 ? anim->controller->states[static_cast<size_t>(i)].length
                                 : 1.0f;
        p = IdlePose(t, std::max(length, 0.1f));
    }

    body_.Lift(lift * p.lift);
    const float width = 1 / std::sqrt(p.squash);
    body_.Scale(Vec3(width, p.squash, width));
    body_.Turn({p.lean, 0, p.roll});
    arm_left_.Turn({p.arm_forward + p.arm_swing, 0, -p.arm_raise});
    arm_right_.Turn({p.arm_forward - p.arm_swing, 0, p.arm_raise});
    head_.Turn({p.nod, 0, 0});
    jaw_.Turn({p.jaw, 0, 0});
}

}  // namespace tr
