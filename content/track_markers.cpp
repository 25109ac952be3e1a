// The cross object inside each cross zone and the finish line.
#include "content/shapes.h"
#include "content/track_templates.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/collider.h"
#include "platform/scene.h"

namespace tr {

namespace {

constexpr Vec4 kHazardYellow{0.98f, 0.78f, 0.12f, 1};
constexpr Vec4 kHazardBlack{0.10f, 0.09f, 0.08f, 1};

// A unit box (the size of its collider) striped across its length like a road barrier.
std::shared_ptr<Mesh> StripedBar() {
    constexpr int kStripes = 11;
    const auto box = shapes::Box();
    std::vector<shapes::MergePart> parts;
    for (int i = 0; i < kStripes; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / kStripes - 0.5f;
        parts.push_back({box, Vec3(x, 0, 0), Vec3(0), Vec3(1.0f / kStripes, 1, 1),
                         i % 2 ? kHazardBlack : kHazardYellow});
    }
    return shapes::Merge("cross_bar", parts);
}

}  // namespace

Ref<GameObject> BuildCrossObjectTemplate(Scene& scene) {
    // Two bars crossing on the wide tunnel's axis, leaving the bottom quarter open, striped
    // yellow and black: the hazard colours of the zone's floor, raised into the runner's way.
    GameObject& root = scene.CreateTemplate("Cross");
    GameObject& body = root.AddChild("Body");
    body.AddComponent<Obstacle1Controller>();
    const auto bar = StripedBar();
    const auto paint = shapes::Colour("cross", {1, 1, 1, 1});  // colours from the mesh
    for (float turn : {45.0f, -45.0f}) {
        shapes::AddMeshChild(body, "Bar", bar, paint, Vec3(0, 0, 60), Vec3(0, 0, turn),
                             Vec3(190, 8, 8))
            .AddComponent<BoxCollider>();
    }
    const auto hub = shapes::Merge(
        "cross_hub",
        {{shapes::Cylinder(), Vec3(0), Vec3(0), Vec3(1), kHazardBlack},
         {shapes::Cylinder(), Vec3(0), Vec3(0), Vec3(1.15f, 0.4f, 1.15f), kHazardYellow}});
    shapes::AddMeshChild(body, "Hub", hub, paint, Vec3(0, 0, 60), Vec3(90, 0, 0), Vec3(16, 10, 16));
    return Ref<GameObject>(&root);
}

Ref<GameObject> BuildFinishLineTemplate(Scene& scene) {
    // A gate over the track: local +y towards the ceiling, +z along the track. The win
    // sequence stacks its bonus bricks on this object, from 40 below its origin up to 760
    // above; two glowing rails frame that column all the way up, so the goal of the rise
    // shows from afar. The gate and its floor strip are one mesh, the lights another.
    GameObject& root = scene.CreateTemplate("FinishLine");
    const auto box = shapes::Box();
    const Vec4 white{0.95f, 0.95f, 0.95f, 1}, black{0.08f, 0.08f, 0.10f, 1};
    std::vector<shapes::MergePart> gate;
    for (float x : {-46.0f, 46.0f}) {
        gate.push_back({box, Vec3(x, 0, 6), Vec3(0), Vec3(6, 100, 6), white});
        gate.push_back({box, Vec3(x, 51, 6), Vec3(0), Vec3(9, 3, 9), black});
    }
    gate.push_back({box, Vec3(0, 54, 6), Vec3(0), Vec3(100, 8, 6), white});
    // The beam's chequered band, facing the runner.
    for (int i = 0; i < 12; ++i)
        for (int row = 0; row < 2; ++row)
            gate.push_back(
                {box, Vec3(-45.8f + 8.33f * (static_cast<float>(i) + 0.5f), 52 + 4 * row, 2.8f),
                 Vec3(0), Vec3(8.33f, 4, 0.5f), (i + row) % 2 ? black : white});
    // A chequered strip across the floor.
    for (int i = 0; i < 10; ++i) {
        const float theta = -67.5f + 15.0f * static_cast<float>(i);
        for (int row = 0; row < 2; ++row)
            gate.push_back({box, OnWall(theta, kFloor - 0.5f, 6.0f * static_cast<float>(row)),
                            Vec3(0, 0, theta), Vec3(13, 1, 6), (i + row) % 2 ? black : white});
    }
    shapes::AddMeshChild(root, "Gate", shapes::Merge("finish_gate", gate),
                         shapes::Colour("finish", {1, 1, 1, 1}), Vec3(0));

    auto glow = shapes::Colour("finish_light", {1.0f, 0.88f, 0.45f, 1});
    glow->emission = {0.55f, 0.45f, 0.20f};
    std::vector<shapes::MergePart> lights;
    lights.push_back({box, Vec3(0, 49, 3), Vec3(0), Vec3(88, 2, 2), Vec4(1)});
    for (float x : {-26.0f, 26.0f}) {
        lights.push_back({box, Vec3(x, 365, 5), Vec3(0), Vec3(2.5f, 830, 2.5f), Vec4(1)});
        lights.push_back({shapes::Sphere(8, 6), Vec3(x, 782, 5), Vec3(0), Vec3(7), Vec4(1)});
    }
    shapes::AddMeshChild(root, "Lights", shapes::Merge("finish_lights", lights), glow, Vec3(0));
    return Ref<GameObject>(&root);
}

}  // namespace tr
