// The 12 ring patterns: lines, diagonals, arcs and zigzags of rings floating just above
// the floor (pattern 7 floats high: it is collected with a jump). Each ring is an object
// tagged "coin" with a sphere trigger, the pick-up component, its mesh on a child (a coarser
// one below it for the low quality levels) and a spark burst for when it is taken. The last
// ring lies 90 units along, short of where the streaming destroys the pattern (100 units past
// its start).
#include <vector>

#include "content/pickups.h"
#include "content/shapes.h"
#include "content/track_templates.h"
#include "names/tags.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/collider.h"
#include "platform/level_of_detail.h"
#include "platform/scene.h"
#include "track/obstacle_generator.h"

namespace tr {

namespace {

struct Spot {
    float angle;  // wall angle, degrees
    float z;      // along the track
};

constexpr float kRingHeight = kFloor - 7.0f;  // ring centre from the axis
constexpr float kHighRingHeight = 25.0f;
constexpr float kRingSize = 9.0f;  // outer diameter, world units
constexpr float kTriggerRadius = 5.0f;

std::vector<Spot> Line(float angle, std::vector<float> zs) {
    std::vector<Spot> out;
    for (float z : zs) out.push_back({angle, z});
    return out;
}

std::vector<Spot> Layout(int pattern) {
    switch (pattern) {
        case 0:
            return Line(0, {20, 50, 80});
        case 1:
            return Line(0, {0, 30, 60, 90});
        case 2:
            return Line(30, {0, 30, 60, 90});
        case 3:
            return Line(-30, {0, 30, 60, 90});
        case 4:
            return {{-45, 0}, {-15, 30}, {15, 60}, {45, 90}};
        case 5:
            return {{45, 0}, {15, 30}, {-15, 60}, {-45, 90}};
        case 6:
            return {{-30, 60}, {0, 60}, {30, 60}};
        case 7:
            return Line(0, {0, 30, 60, 90});  // high
        case 8:
            return Line(55, {0, 30, 60, 90});
        case 9:
            return Line(-55, {0, 30, 60, 90});
        case 10:
            return {{-30, 0}, {0, 22.5f}, {30, 45}, {0, 67.5f}, {-30, 90}};
        default: {
            std::vector<Spot> out = Line(-20, {0, 30, 60, 90});
            for (const Spot& s : Line(20, {0, 30, 60, 90})) out.push_back(s);
            return out;
        }
    }
}

}  // namespace

TemplateList BuildRingPatterns(Scene& scene) {
    const auto torus = shapes::Torus(0.5f - 0.1f, 0.1f);
    // Low and Medium draw a coarser ring: a third of the triangles.
    const auto simple = shapes::Torus(0.5f - 0.1f, 0.1f, 12, 5);
    const auto gold = shapes::Colour("ring", {1.0f, 0.80f, 0.15f, 1});
    gold->emission = Vec3(0.25f, 0.18f, 0.0f);
    TemplateList out;
    for (int i = 0; i < static_cast<int>(ObstacleGenerator::coin_counts.size()); ++i) {
        GameObject& root = scene.CreateTemplate("Rings" + std::to_string(i));
        GameObject& body = root.AddChild("Body");
        body.AddComponent<Obstacle1Controller>();
        const float h = i == 7 ? kHighRingHeight : kRingHeight;
        for (const Spot& s : Layout(i)) {
            GameObject& ring = body.AddChild("Ring");
            ring.SetTag(tags::kCoin);
            ring.transform().SetLocalPosition(OnWall(s.angle, h, s.z));
            ring.transform().SetLocalEulerAngles(Vec3(0, 0, s.angle));
            ring.AddComponent<SphereCollider>().radius = kTriggerRadius;
            GameObject& mesh =
                shapes::AddMeshChild(ring, "Mesh", torus, gold, Vec3(0), Vec3(0), Vec3(kRingSize));
            GameObject& coarse = shapes::AddMeshChild(mesh, "Simple", simple, gold, Vec3(0));
            // Off until the level of detail first looks, which for a pattern placed during
            // a frame is the next frame: that frame draws as High does.
            coarse.GetComponent<MeshRenderer>()->enabled = false;
            mesh.AddComponent<LevelOfDetail>().levels = {
                {Ref<MeshRenderer>(mesh.GetComponent<MeshRenderer>()),
                 {LevelOfDetail::kNowhere, LevelOfDetail::kNowhere, LevelOfDetail::kEverywhere,
                  LevelOfDetail::kEverywhere}},
                {Ref<MeshRenderer>(coarse.GetComponent<MeshRenderer>()),
                 {LevelOfDetail::kEverywhere, LevelOfDetail::kEverywhere, LevelOfDetail::kNowhere,
                  LevelOfDetail::kNowhere}}};
            MakePickup(ring, mesh);
        }
        out.emplace_back(&root);
    }
    return out;
}

}  // namespace tr
