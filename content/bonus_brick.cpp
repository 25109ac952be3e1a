// A bonus brick: a block with a bevelled front and a dark seam to its neighbours, in the
// colour the column gives it, its multiplier large on the face towards the runner, and a
// burst of sparks in its colour when the rising runner hits it.
#include "content/runner_templates.h"
#include "content/shapes.h"
#include "platform/mesh.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/text_label.h"
#include "runner/bonus_brick_controller.h"

namespace tr {

namespace {

// White parts take the column's colour from the material; the greys shade it.
std::shared_ptr<Mesh> BrickMesh() {
    const auto box = shapes::Box();
    const Vec4 face{1, 1, 1, 1}, rim{0.72f, 0.72f, 0.72f, 1}, seam{0.25f, 0.25f, 0.28f, 1};
    return shapes::Merge(
        "bonus_brick",
        {// The raised face towards the runner (the brick's -z), then the body behind it.
         {box, Vec3(0, 0, -4.2f), Vec3(0), Vec3(40, 14, 0.6f), face},
         {box, Vec3(0, 0.5f, 0), Vec3(0), Vec3(44, 17, 8), rim},
         // The seam under it, set back, so the column reads as a stack.
         {box, Vec3(0, -8.5f, 0.5f), Vec3(0), Vec3(42, 1, 6.5f), seam}});
}

}  // namespace

Ref<GameObject> BuildBonusBrickTemplate(Scene& scene) {
    GameObject& brick = scene.CreateTemplate("BonusBrick");
    // The mesh on a child, so that the brick itself keeps scale 1 in the column.
    GameObject& mesh = shapes::AddMeshChild(
        brick, "Mesh", BrickMesh(), shapes::Colour("brick", {0.8f, 0.8f, 0.8f, 1}), Vec3(0));
    MeshRenderer& renderer = *mesh.GetComponent<MeshRenderer>();
    BonusBrickController& controller = brick.AddComponent<BonusBrickController>();
    controller.MeshRenderer = Ref<MeshRenderer>(&renderer);
    // On the face towards the runner, who comes along the finish line's +z.
    GameObject& text = brick.AddChild("Label");
    text.transform().SetLocalPosition({0, 0, -4.8f});
    TextLabel& label = text.AddComponent<TextLabel>();
    label.size = 9;
    label.outlineWidth = 0.11f;
    controller.Text = Ref<TextLabel>(&label);

    // Sparks out of the brick's face and round it; coloured by the brick when it is placed.
    GameObject& hit = brick.AddChild("Hit");
    hit.transform().SetLocalPosition({0, 0, -5});
    hit.transform().SetLocalEulerAngles({0, 180, 0});
    ParticleSystem& sparks = hit.AddComponent<ParticleSystem>();
    sparks.Configure({.startSize = 3.5f,
                      .startSpeed = 45,
                      .startLifetime = 0.7f,
                      .emissionRate = 0,
                      .burst = 36,
                      .duration = 0.05f,
                      .looping = false,
                      .playOnAwake = false,
                      .spread = 0.8f,
                      .gravity = {0, -60, 0},
                      .startColor = {1, 1, 1, 1},
                      .endColor = {1.0f, 0.8f, 0.3f, 0},
                      .maxParticles = 40,
                      .emitRadius = 10,
                      .endSizeScale = 0.3f});
    controller.HitEffect = Ref<ParticleSystem>(&sparks);
    return Ref<GameObject>(&brick);
}

}  // namespace tr
