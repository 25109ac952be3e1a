#include "content/obstacle_kit.h"

#include <vector>

#include "audio/spin_audio_controller.h"
#include "content/pickups.h"
#include "content/shapes.h"
#include "content/track_templates.h"
#include "core/tags.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/scene.h"

namespace tr {

namespace {

std::shared_ptr<Material> Glowing(const std::string& name, const Vec4& colour, const Vec3& glow) {
    auto m = shapes::Colour(name, colour);
    m->emission = glow;
    return m;
}

// The monsters' states: they idle, and a trigger plays its move once and returns.
std::shared_ptr<const AnimatorController> MonsterAnimations() {
    auto c = std::make_shared<AnimatorController>();
    c->states = {
        {"Idle", 1.2f, true, ""}, {"Jump", 0.6f, false, "Idle"}, {"Attack", 0.5f, false, "Idle"}};
    for (const char* to : {"Idle", "Jump", "Attack"}) c->transitions.push_back({to, "", to});
    return c;
}

struct Look {
    Vec4 skin, belly, horn;
};

// One merged mesh per kind (one draw call a monster), coloured by vertex.
std::shared_ptr<Mesh> MonsterMesh(const ObstacleKit& kit, int kind) {
    static const Look kLooks[] = {
        {{0.35f, 0.75f, 0.25f, 1}, {0.75f, 0.90f, 0.40f, 1}, {0.95f, 0.95f, 0.85f, 1}},
        {{0.60f, 0.25f, 0.75f, 1}, {0.90f, 0.60f, 0.95f, 1}, {0.20f, 0.10f, 0.25f, 1}},
        {{0.95f, 0.45f, 0.15f, 1}, {1.00f, 0.80f, 0.45f, 1}, {0.30f, 0.10f, 0.05f, 1}}};
    const Look& l = kLooks[kind];
    const Vec4 white(1, 1, 1, 1), black(0.05f, 0.05f, 0.05f, 1);
    std::vector<shapes::MergePart> p;
    if (kind == 0) {  // a horned lump, 16 wide, 14 tall
        p = {{kit.sphere, {0, 7, 0}, Vec3(0), {16, 14, 14}, l.skin},
             {kit.sphere, {0, 5, -5}, Vec3(0), {10, 8, 6}, l.belly},
             {kit.cone, {-5, 14, 0}, {0, 0, 25}, {3, 6, 3}, l.horn},
             {kit.cone, {5, 14, 0}, {0, 0, -25}, {3, 6, 3}, l.horn},
             {kit.sphere, {-3, 10, -6}, Vec3(0), Vec3(3.5f), white},
             {kit.sphere, {3, 10, -6}, Vec3(0), Vec3(3.5f), white},
             {kit.sphere, {-3, 10, -7.5f}, Vec3(0), Vec3(1.6f), black},
             {kit.sphere, {3, 10, -7.5f}, Vec3(0), Vec3(1.6f), black}};
    } else if (kind == 1) {  // a worm of stacked rings, 22 tall
        for (int i = 0; i < 5; ++i) {
            const float w = 12.0f - static_cast<float>(i);
            p.push_back({kit.sphere,
                         {0, 2.5f + 4.2f * static_cast<float>(i), 0},
                         Vec3(0),
                         {w, 6, w},
                         i % 2 ? l.belly : l.skin});
        }
        p.push_back({kit.sphere, {-2.5f, 19, -4}, Vec3(0), Vec3(3), white});
        p.push_back({kit.sphere, {2.5f, 19, -4}, Vec3(0), Vec3(3), white});
        p.push_back({kit.sphere, {0, 15.5f, -4.5f}, Vec3(0), {5, 1.5f, 2}, l.horn});
    } else {  // an imp: round body, big ears, 12 tall
        p = {{kit.sphere, {0, 6, 0}, Vec3(0), {11, 12, 10}, l.skin},
             {kit.sphere, {0, 5, -3.5f}, Vec3(0), {7, 7, 4}, l.belly},
             {kit.cone, {-5, 12, 0}, {0, 0, 50}, {3, 6, 2}, l.skin},
             {kit.cone, {5, 12, 0}, {0, 0, -50}, {3, 6, 2}, l.skin},
             {kit.sphere, {-2.2f, 8, -4.5f}, Vec3(0), Vec3(2.6f), white},
             {kit.sphere, {2.2f, 8, -4.5f}, Vec3(0), Vec3(2.6f), white},
             {kit.sphere, {0, 4.5f, -5}, Vec3(0), {4, 1.2f, 1}, l.horn}};
    }
    return shapes::Merge("monster" + std::to_string(kind), p);
}

}  // namespace

ObstacleKit::ObstacleKit()
    : box(shapes::Box()),
      cylinder(shapes::Cylinder()),
      cone(shapes::Cone()),
      sphere(shapes::Sphere()),
      torus(shapes::Torus(0.4f, 0.1f)),
      rock(shapes::Sphere(7, 5)),
      icicle(shapes::Cone(6)),
      block(shapes::Colour("obstacle_block", {0.85f, 0.22f, 0.20f, 1})),
      pillar(shapes::Colour("obstacle_pillar", {0.95f, 0.55f, 0.10f, 1})),
      spike(shapes::Colour("obstacle_spike", {0.75f, 0.75f, 0.80f, 1})),
      ball(shapes::Colour("obstacle_ball", {0.55f, 0.20f, 0.70f, 1})),
      bar(shapes::Colour("obstacle_bar", {0.95f, 0.80f, 0.15f, 1})),
      steel(shapes::Colour("obstacle_steel", {0.45f, 0.50f, 0.58f, 1})),
      glass(Glowing("obstacle_glass", {0.65f, 0.90f, 1.0f, 0.40f}, {0.05f, 0.12f, 0.18f})),
      ghost(Glowing("obstacle_ghost", {0.92f, 0.95f, 1.0f, 0.60f}, {0.25f, 0.28f, 0.32f})),
      ice(Glowing("obstacle_ice", {0.70f, 0.90f, 1.0f, 0.85f}, {0.10f, 0.20f, 0.30f})),
      wood(shapes::Colour("obstacle_wood", {0.50f, 0.32f, 0.16f, 1})),
      leaves(shapes::Colour("obstacle_leaves", {0.18f, 0.60f, 0.25f, 1})),
      stone(shapes::Colour("obstacle_stone", {0.55f, 0.50f, 0.45f, 1})),
      gold(Glowing("obstacle_gold", {1.0f, 0.78f, 0.10f, 1}, {0.40f, 0.28f, 0.0f})),
      shield(Glowing("obstacle_shield", {0.30f, 0.70f, 1.0f, 0.9f}, {0.10f, 0.30f, 0.55f})),
      eye(Glowing("obstacle_eye", {0.98f, 0.96f, 0.90f, 1}, {0.30f, 0.30f, 0.25f})),
      pupil(shapes::Colour("obstacle_pupil", {0.05f, 0.05f, 0.08f, 1})),
      mine(Glowing("obstacle_mine", {0.25f, 0.25f, 0.28f, 1}, {0.35f, 0.05f, 0.02f})) {}

GameObject& PatternBody(Scene& scene, int number) {
    GameObject& root = scene.CreateTemplate("Obstacle" + std::to_string(number));
    GameObject& body = root.AddChild("Body");
    body.AddComponent<Obstacle1Controller>();
    return body;
}

GameObject& LoosePart(GameObject& body, const std::string& name) {
    return body.transform().parent()->AddChild(name);
}

Vec3 OnFloor(float theta, float height, float z) {
    return OnWall(theta, kFloor - height * 0.5f, z);
}

GameObject& Solid(GameObject& parent, const std::string& name, const std::shared_ptr<Mesh>& mesh,
                  const std::shared_ptr<Material>& material, const Vec3& position,
                  const Vec3& euler, const Vec3& size, Shape shape) {
    GameObject& piece = shapes::AddMeshChild(parent, name, mesh, material, position, euler, size);
    if (shape == Shape::Box)
        piece.AddComponent<BoxCollider>();
    else
        piece.AddComponent<SphereCollider>();
    return piece;
}

GameObject& FloorBlock(GameObject& parent, const ObstacleKit& kit,
                       const std::shared_ptr<Material>& material, float theta, float z,
                       const Vec3& size) {
    return Solid(parent, "Block", kit.box, material, OnFloor(theta, size.y, z), Vec3(0, 0, theta),
                 size);
}

void AddSpinSound(GameObject& body, eClip clip) {
    body.transform().parent()->AddComponent<SpinAudioController>().ClipName = clip;
}

GameObject& GoldNugget(GameObject& parent, const ObstacleKit& kit, const Vec3& position) {
    GameObject& nugget = parent.AddChild("Gold");
    nugget.SetTag(tags::kGold);
    nugget.transform().SetLocalPosition(position);
    nugget.AddComponent<SphereCollider>().radius = 6;
    GameObject& mesh = shapes::AddMeshChild(nugget, "Mesh", kit.rock, kit.gold, Vec3(0),
                                            Vec3(20, 30, 10), Vec3(8, 6, 7));
    MakePickup(nugget, mesh);
    return nugget;
}

GameObject& ShieldPickup(GameObject& parent, const ObstacleKit& kit, const Vec3& position) {
    GameObject& pickup = parent.AddChild("Shield");
    pickup.SetTag(tags::kShield);
    pickup.transform().SetLocalPosition(position);
    pickup.AddComponent<SphereCollider>().radius = 6;
    shapes::AddMeshChild(pickup, "Orb", kit.sphere, kit.shield, Vec3(0), Vec3(0), Vec3(9));
    shapes::AddMeshChild(pickup, "Band", kit.torus, kit.gold, Vec3(0), Vec3(0), Vec3(12));
    return pickup;
}

GameObject& SmashPane(GameObject& parent, const ObstacleKit& kit, const Vec3& position,
                      const Vec3& size) {
    GameObject& pane = Solid(parent, "Pane", kit.box, kit.glass, position, Vec3(0), size);
    pane.SetTag(tags::kSmash);
    return pane;
}

GameObject& MonsterModel(GameObject& parent, const ObstacleKit& kit, int kind,
                         const Vec3& position) {
    static const std::shared_ptr<const AnimatorController> kAnimations = MonsterAnimations();
    GameObject& model = parent.AddChild("Monster");
    model.transform().SetLocalPosition(position);
    model.AddComponent<Animator>().controller = kAnimations;
    GameObject& mesh = model.AddChild("Mesh");
    mesh.AddComponent<MeshFilter>().mesh = MonsterMesh(kit, kind);
    mesh.AddComponent<MeshRenderer>().materials = {shapes::Colour("monster", {1, 1, 1, 1})};
    // The contact: a sphere round the body (the models stand 12 to 22 tall).
    SphereCollider& contact = model.AddComponent<SphereCollider>();
    contact.center = Vec3(0, kind == 1 ? 11.0f : 7.0f, 0);
    contact.radius = kind == 1 ? 8.0f : 7.0f;
    return model;
}

}  // namespace tr
