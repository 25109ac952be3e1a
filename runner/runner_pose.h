#pragma once
// The runner figure's procedural poses. Each frame this reads the Animator on the same object
// and turns the figure's pivots: "Body" (at the hips, carrying the torso, head and arms),
// "ArmL" and "ArmR" (at the shoulders, children of "Body"), "LegL" and "LegR" (at the hips).
// Limbs hang along -y from their pivot; the figure faces +z.
//
//   "Run"      arms and legs swing against each other, one cycle per `strideLength` of
//              the runner's travel, the body leaning in and bobbing on each step
//   "Idle"     a slow breath, arms a little out
//   "Falling"  a crouch with the legs drawn up and the arms spread wide
//   "Hit"      a stagger backwards with a wobble, arms thrown up
//   "Death"    a collapse forwards onto the knees
#include "platform/component.h"
#include "platform/math.h"
#include "platform/pivot_rig.h"

namespace tr {

class RunnerPose : public ComponentOf<RunnerPose> {
  public:
    float strideLength = 36;  // world units the runner travels per run cycle (two steps)
    float minStrideRate = 1;  // run cycles per second however slow the runner

    void Start() override;
    void Update() override;
    // Where the run cycle stands, 0..1 (0: legs together, left leg swinging forward).
    float runPhase() const { return phase_; }

  private:
    float phase_ = 0;
    // The pivots, found once at Start with their rest pose.
    RigPivot body_, arm_left_, arm_right_, leg_left_, leg_right_;
};

}  // namespace tr
