#pragma once
// The runner's skins: one small figure each, built on the pivots RunnerPose turns.
#include <memory>

#include "platform/ref.h"

namespace tr {

class GameObject;
class Scene;
struct AnimatorController;

inline constexpr int kRunnerSkins = 20;

// Skin `index` (0 .. kRunnerSkins - 1) as a template, its feet at the model's origin, with
// an Animator on `animations` and a RunnerPose.
Ref<GameObject> BuildSkin(Scene& scene, int index,
                          const std::shared_ptr<const AnimatorController>& animations);

}  // namespace tr
