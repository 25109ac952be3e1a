#pragma once
// The reward labels (the distance label, the shield label): a label is switched on by the
// runner and hides itself when its animation ends.
#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class RewardTextController : public ComponentOf<RewardTextController> {
  public:
    // Called by the label's animation at its end: hides the label.
    void EndAnim();
};

// A label's animation: while the object is on, the label grows in, rises and fades, and
// when `length` seconds are over it calls EndAnim on the object's RewardTextController.
// Switching on a label that is still showing leaves the animation running.
class RewardTextAnimation : public ComponentOf<RewardTextAnimation> {
  public:
    float length = 1.5f;     // seconds
    float rise = 0.5f;       // local units along the object's y over the animation
    float growTime = 0.15f;  // seconds to full size

    float time() const { return time_; }

    void Awake() override;
    void Update() override;

  private:
    float time_ = 0;
    Vec3 base_position_{0, 0, 0};
    float base_size_ = 0;
    float base_alpha_ = 1;
};

}  // namespace tr
