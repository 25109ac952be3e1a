// The 25 obstacle patterns. Each is a handful of parts standing on the tunnel floor at given
// wall angles, always leaving a way through; later patterns close more of the trough.
// Parts carry an untagged box or sphere trigger: touching one is an obstacle hit.
#include <vector>

#include "content/shapes.h"
#include "content/track_templates.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/collider.h"
#include "platform/scene.h"

namespace tr {

namespace {

enum class Part { Block, Pillar, Spike, Ball };

struct Piece {
    Part part;
    float angle;  // wall angle, degrees
    float z;      // along the track from the segment start
    Vec3 size;    // world units
};

constexpr Vec3 kBlock{16, 12, 10};
constexpr Vec3 kWide{32, 10, 10};
constexpr Vec3 kTall{14, 22, 10};
constexpr Vec3 kPillar{8, 18, 8};
constexpr Vec3 kSpike{10, 14, 10};
constexpr Vec3 kBall{12, 12, 12};
constexpr Vec3 kBigBall{24, 24, 24};

using B = std::vector<Piece>;
const B kPatterns[25] = {
    /*0*/ {{Part::Block, 0, 60, kBlock}},
    /*1*/ {{Part::Block, -30, 60, kBlock}, {Part::Block, 30, 60, kBlock}},
    /*2*/
    {{Part::Pillar, -40, 40, kPillar},
     {Part::Pillar, 0, 70, kPillar},
     {Part::Pillar, 40, 40, kPillar}},
    /*3*/
    {{Part::Block, -50, 50, kBlock}, {Part::Block, 0, 50, kBlock}, {Part::Block, 50, 50, kBlock}},
    /*4*/
    {{Part::Spike, -20, 60, kSpike}, {Part::Spike, 0, 60, kSpike}, {Part::Spike, 20, 60, kSpike}},
    /*5*/ {{Part::Ball, -35, 40, kBall}, {Part::Ball, 35, 40, kBall}, {Part::Ball, 0, 90, kBall}},
    /*6*/ {{Part::Block, -45, 60, kWide}, {Part::Block, 45, 60, kWide}},
    /*7*/
    {{Part::Block, -60, 50, kBlock},
     {Part::Block, -30, 50, kBlock},
     {Part::Block, 0, 50, kBlock},
     {Part::Block, 30, 50, kBlock}},
    /*8*/
    {{Part::Pillar, -45, 0, kPillar},
     {Part::Pillar, -15, 30, kPillar},
     {Part::Pillar, 15, 60, kPillar},
     {Part::Pillar, 45, 90, kPillar}},
    /*9*/ {{Part::Block, -22, 60, kWide}, {Part::Block, 22, 60, kWide}},
    /*10*/
    {{Part::Spike, -50, 60, kSpike},
     {Part::Spike, -25, 60, kSpike},
     {Part::Spike, 25, 60, kSpike},
     {Part::Spike, 50, 60, kSpike}},
    /*11*/ {{Part::Ball, -20, 20, kBall}, {Part::Ball, 20, 50, kBall}, {Part::Ball, 0, 90, kBall}},
    /*12*/
    {{Part::Block, 0, 60, kTall}, {Part::Block, -40, 20, kBlock}, {Part::Block, 40, 20, kBlock}},
    /*13*/
    {{Part::Block, -60, 50, kBlock}, {Part::Block, 0, 50, kBlock}, {Part::Block, 60, 50, kBlock}},
    /*14*/
    {{Part::Pillar, -30, 50, kPillar},
     {Part::Pillar, -10, 50, kPillar},
     {Part::Pillar, 10, 50, kPillar},
     {Part::Pillar, 30, 50, kPillar}},
    /*15*/
    {{Part::Block, -50, 60, kBlock},
     {Part::Block, -30, 60, kBlock},
     {Part::Block, -10, 60, kBlock}},
    /*16*/
    {{Part::Block, 10, 60, kBlock}, {Part::Block, 30, 60, kBlock}, {Part::Block, 50, 60, kBlock}},
    /*17*/
    {{Part::Spike, 0, 0, kSpike},
     {Part::Spike, 0, 40, kSpike},
     {Part::Spike, 0, 80, kSpike},
     {Part::Spike, -40, 60, kSpike},
     {Part::Spike, 40, 60, kSpike}},
    /*18*/
    {{Part::Block, -40, 20, kBlock}, {Part::Block, 40, 20, kBlock}, {Part::Block, 0, 80, kWide}},
    /*19*/ {{Part::Ball, 0, 60, kBigBall}},
    /*20*/
    {{Part::Pillar, -60, 50, kPillar},
     {Part::Pillar, -20, 50, kPillar},
     {Part::Pillar, 20, 50, kPillar},
     {Part::Pillar, 60, 50, kPillar}},
    /*21*/
    {{Part::Block, 0, 60, kWide}, {Part::Spike, -55, 60, kSpike}, {Part::Spike, 55, 60, kSpike}},
    /*22*/
    {{Part::Ball, -50, 30, kBall},
     {Part::Ball, -10, 30, kBall},
     {Part::Ball, 30, 30, kBall},
     {Part::Ball, -30, 90, kBall},
     {Part::Ball, 10, 90, kBall},
     {Part::Ball, 50, 90, kBall}},
    /*23*/
    {{Part::Block, -45, 20, kBlock},
     {Part::Block, -15, 20, kBlock},
     {Part::Block, 15, 80, kBlock},
     {Part::Block, 45, 80, kBlock}},
    /*24*/
    {{Part::Spike, -60, 60, kSpike},
     {Part::Spike, -40, 60, kSpike},
     {Part::Spike, -20, 60, kSpike},
     {Part::Spike, 20, 60, kSpike},
     {Part::Spike, 40, 60, kSpike},
     {Part::Spike, 60, 60, kSpike}},
};

struct Kit {
    std::shared_ptr<Mesh> box = shapes::Box(), cylinder = shapes::Cylinder(), cone = shapes::Cone(),
                          sphere = shapes::Sphere();
    std::shared_ptr<Material> block = shapes::Colour("obstacle_block", {0.85f, 0.22f, 0.20f, 1}),
                              pillar = shapes::Colour("obstacle_pillar", {0.95f, 0.55f, 0.10f, 1}),
                              spike = shapes::Colour("obstacle_spike", {0.75f, 0.75f, 0.80f, 1}),
                              ball = shapes::Colour("obstacle_ball", {0.55f, 0.20f, 0.70f, 1});
};

void AddPiece(GameObject& body, const Kit& kit, const Piece& p) {
    const Vec3 at = OnWall(p.angle, kFloor - p.size.y * 0.5f, p.z);
    const Vec3 turn(0, 0, p.angle);
    switch (p.part) {
        case Part::Block:
            shapes::AddMeshChild(body, "Block", kit.box, kit.block, at, turn, p.size)
                .AddComponent<BoxCollider>();
            break;
        case Part::Pillar:
            shapes::AddMeshChild(body, "Pillar", kit.cylinder, kit.pillar, at, turn, p.size)
                .AddComponent<BoxCollider>();
            break;
        case Part::Spike:
            shapes::AddMeshChild(body, "Spike", kit.cone, kit.spike, at, turn, p.size)
                .AddComponent<BoxCollider>();
            break;
        case Part::Ball:
            shapes::AddMeshChild(body, "Ball", kit.sphere, kit.ball, at, turn, p.size)
                .AddComponent<SphereCollider>();
            break;
    }
}

}  // namespace

TemplateList BuildObstaclePatterns(Scene& scene) {
    const Kit kit;
    TemplateList out;
    for (int i = 0; i < 25; ++i) {
        GameObject& root = scene.CreateTemplate("Obstacle" + std::to_string(i));
        GameObject& body = root.AddChild("Body");
        body.AddComponent<Obstacle1Controller>();
        for (const Piece& p : kPatterns[i]) AddPiece(body, kit, p);
        out.emplace_back(&root);
    }
    return out;
}

}  // namespace tr
