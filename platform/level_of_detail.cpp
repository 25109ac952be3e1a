/*
 * Enables the mesh renderer that suits the camera distance and quality level, and disables the
 * others in the list. Apply rewrites the enabled flags from the index Chosen returns, so -1 turns
 * them all off.
 */
#include "platform/level_of_detail.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/mesh.h"
#include "platform/scene.h"

namespace tr {

int LevelOfDetail::Chosen(float distance, int quality) const {
    const auto q = static_cast<size_t>(std::clamp(quality, 0, 3));
    // Strict comparison: with reaches 20 and 50, a distance of 20 takes level 1.
    for (size_t i = 0; i < levels.size(); ++i)
        if (distance < levels[i].reach[q]) return static_cast<int>(i);
    return -1;
}

void LevelOfDetail::Apply() {
    // Found once (the search walks the scene), again only if it goes.
    if (!viewer_ || !viewer_->enabled) viewer_ = Ref<Camera>(Camera::Main(scene()));
    const Camera* viewer = viewer_.get();
    const float distance =
        viewer ? glm::length(transform().position() - viewer->transform().position()) : 0.0f;
    const int chosen = Chosen(distance, engine().settings().qualityLevel);
    for (size_t i = 0; i < levels.size(); ++i)
        if (MeshRenderer* r = levels[i].renderer.get()) r->enabled = static_cast<int>(i) == chosen;
}

}  // namespace tr
