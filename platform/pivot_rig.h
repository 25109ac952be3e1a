#pragma once
// Pieces of a model posed by code rather than by baked animation: pivots found by name once,
// remembered at rest, and turned, lifted or scaled from that rest pose each frame, and the
// eased ramp poses are built from.
#include <string>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tr {

// 0 before `start`, 1 after `start + time`, smoothstep between.
float EaseRamp(float t, float start, float time);

// One pivot of a posed model. Optional: a pivot that was not found does nothing.
class RigPivot {
  public:
    RigPivot() = default;
    // The direct child `name` of `under`, with its local height and scale at rest.
    static RigPivot Find(const Transform& under, const std::string& name);

    GameObject* get() const { return object_.get(); }
    // What to look for the pivot's own children under: the pivot, or `fallback` without one.
    const Transform& TransformOr(const Transform& fallback) const;
    // Local Euler angles, degrees.
    void Turn(const Vec3& degrees) const;
    // Local height: the rest height plus `rise`; x and z stay as they are.
    void Lift(float rise) const;
    // Local scale: the rest scale times `factor`, per axis.
    void Scale(const Vec3& factor) const;

  private:
    Ref<GameObject> object_;
    float rest_height_ = 0;
    Vec3 rest_scale_{1};
};

}  // namespace tr
