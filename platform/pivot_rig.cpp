/*
 * Poses pivots from the height and scale read by Find, so repeated Lift or Scale calls do not add
 * up. Find must therefore run while the model is still at rest.
 */
#include "platform/pivot_rig.h"

#include <algorithm>

#include "platform/transform.h"

namespace tr {

float EaseRamp(float t, float start, float time) {
    // `time` must be above zero, as it divides. With start 2, time 4 and t 3, x is 0.25 and the
    // result 0.15625.
    const float x = std::clamp((t - start) / time, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

RigPivot RigPivot::Find(const Transform& under, const std::string& name) {
    RigPivot pivot;
    if (GameObject* found = under.Find(name)) {
        pivot.object_ = found;
        pivot.rest_height_ = found->transform().localPosition().y;
        pivot.rest_scale_ = found->transform().localScale();
    }
    return pivot;
}

const Transform& RigPivot::TransformOr(const Transform& fallback) const {
    const GameObject* obj = object_.get();
    return obj ? obj->transform() : fallback;
}

// The angles replace the local rotation outright; no rest rotation is kept.
void RigPivot::Turn(const Vec3& degrees) const {
    if (GameObject* obj = object_.get()) obj->transform().SetLocalEulerAngles(degrees);
}

void RigPivot::Lift(float rise) const {
    GameObject* obj = object_.get();
    if (!obj) return;
    Vec3 at = obj->transform().localPosition();
    at.y = rest_height_ + rise;
    obj->transform().SetLocalPosition(at);
}

void RigPivot::Scale(const Vec3& factor) const {
    if (GameObject* obj = object_.get()) obj->transform().SetLocalScale(rest_scale_ * factor);
}

}  // namespace tr
