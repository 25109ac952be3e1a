// A ring scattered by a hit: the gold of a ring, but spinning fast and blinking out, so it
// reads as reward going away rather than one to catch.
#include "content/runner_templates.h"
#include "content/shapes.h"
#include "platform/scene.h"
#include "runner/lost_ring_controller.h"

namespace tr {

Ref<GameObject> BuildLostRingTemplate(Scene& scene) {
    GameObject& ring = scene.CreateTemplate("LostRing");
    LostRingController& controller = ring.AddComponent<LostRingController>();
    auto gold = shapes::Colour("lost_ring", {1, 0.8f, 0.2f, 1});
    gold->emission = {0.3f, 0.2f, 0};
    GameObject& model =
        shapes::AddMeshChild(ring, "Mesh", shapes::Torus(3, 0.7f, 16, 6), gold, Vec3(0));
    controller.Model = Ref<GameObject>(&model);
    return Ref<GameObject>(&ring);
}

}  // namespace tr
