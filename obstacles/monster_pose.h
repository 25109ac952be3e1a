#pragma once
// A monster's procedural poses. Each frame this reads the Animator on the same object and
// turns the model's pivots; the object itself (placed by the monster controllers) is left
// alone. Pivots, each optional: "Body" (at the feet, carrying the rest), "ArmL" and "ArmR"
// (at the shoulders, hanging along -y), "Head" (at the neck) and "Jaw" (under the mouth,
// child of "Head"). The monster faces -z, towards the runner.
//
//   "Idle"    breathes: the body swells and settles once per cycle, the arms sway
//   "Jump"    crouches (the body squashed), leaps (stretched and lifted, arms thrown up, jaw
//             open) and lands (squashed again) within the state's 0.6 s
//   "Attack"  winds up leaning back, then lunges forward with the arms thrust at the runner
//             and the jaw wide open, and recovers, within 0.5 s
//
// Squash and stretch keep the body's volume: the width shrinks as the height grows.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/pivot_rig.h"

namespace tr {

class MonsterPose : public ComponentOf<MonsterPose> {
  public:
    float lift = 6;  // world units the body rises at the top of a jump

    void Start() override;
    void Update() override;

  private:
    // The pivots, found once at Start with their rest pose.
    RigPivot body_, arm_left_, arm_right_, head_, jaw_;
};

}  // namespace tr
