/*
 * Moves, grows and fades a reward label from one running clock, and at its end rewinds clock and
 * position before the object is switched off, so that the next showing starts from the beginning.
 */
#include "runner/reward_text_controller.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/text_label.h"

namespace tr {

void RewardTextController::EndAnim() { gameObject().SetActive(false); }

// Update overwrites position, size and alpha, so their resting values are read once here.
void RewardTextAnimation::Awake() {
    base_position_ = transform().localPosition();
    if (const TextLabel* label = gameObject().GetComponent<TextLabel>()) {
        base_size_ = label->size;
        base_alpha_ = label->color.w;
    }
}

void RewardTextAnimation::Update() {
    time_ += engine().time().delta;
    if (time_ >= length) {
        time_ = 0;
        transform().SetLocalPosition(base_position_);
        if (auto* reward = gameObject().GetComponent<RewardTextController>()) reward->EndAnim();
        return;
    }
    const float t = time_ / length;
    transform().SetLocalPosition(base_position_ + Vec3(0, rise * t, 0));
    if (TextLabel* label = gameObject().GetComponent<TextLabel>()) {
        label->size = base_size_ * std::min(1.0f, time_ / growTime);
        // At t = 5/6 the factor is 3 * 1/6 = 0.5.
        label->color.w =
            base_alpha_ * std::min(1.0f, 3.0f * (1.0f - t));  // fades in the last third
    }
}

}  // namespace tr
