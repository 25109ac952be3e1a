/*
 * Sets up the shared meshes and materials and the small builders that the obstacle patterns are
 * put together from. PatternBody comes first, because the other helpers hang pieces on the body it
 * returns or reach the root through that body's parent. Solid pairs a mesh with a collider, and
 * FloorBlock adds the floor placement on top of it.
 */
#include "content/obstacle_kit.h"

#include "content/pickup_looks.h"
#include "content/shapes.h"
#include "content/track_templates.h"
#include "obstacles/obstacle1_controller.h"
#include "obstacles/spin_audio_controller.h"
#include "platform/collider.h"
#include "platform/scene.h"

namespace tr {

namespace {

std::shared_ptr<Material> Glowing(const std::string& name, const Vec4& colour, const Vec3& glow) {
    auto m = shapes::Colour(name, colour);
    m->emission = glow;
    return m;
}

// White and see-through: the vertex colours carry both colour and alpha.
std::shared_ptr<Material> SeeThrough(const std::string& name, const Vec3& glow) {
    auto m = shapes::Colour(name, {1, 1, 1, 1});
    m->blend = BlendMode::Alpha;
    m->emission = glow;
    return m;
}

}  // namespace

// The look member is not listed here, so it is default-constructed, which builds the merged danger
// meshes too. BuildObstaclePatterns therefore makes one kit for all its patterns.
ObstacleKit::ObstacleKit()
    : sphere(shapes::Sphere()),
      band(shapes::Torus(0.4f, 0.06f, 20, 6)),
      nugget(NuggetLook()),
      emblem(ShieldEmblemLook()),
      props(shapes::Colour("obstacle_props", {1, 1, 1, 1})),
      see_through(SeeThrough("obstacle_see_through", {0.08f, 0.14f, 0.20f})),
      ghost(SeeThrough("obstacle_ghost", {0.22f, 0.24f, 0.30f})),
      gold(Glowing("obstacle_gold", {1.0f, 0.80f, 0.20f, 1}, {0.45f, 0.32f, 0.02f})),
      shield(Glowing("obstacle_shield", {0.35f, 0.75f, 1.0f, 0.45f}, {0.12f, 0.32f, 0.60f})),
      glass(SeeThrough("obstacle_glass", {0.04f, 0.10f, 0.14f})) {}

GameObject& PatternBody(Scene& scene, int number) {
    GameObject& root = scene.CreateTemplate("Obstacle" + std::to_string(number));
    GameObject& body = root.AddChild("Body");
    // Must be added before a pattern's builder runs: Track() dereferences this component without a
    // null check.
    body.AddComponent<Obstacle1Controller>();
    return body;
}

GameObject& LoosePart(GameObject& body, const std::string& name) {
    return body.transform().parent()->AddChild(name);
}

Vec3 OnFloor(float theta, float height, float z) {
    // Pieces are placed by their centre, so half the height is taken off the floor radius: a block
    // 12 tall sits at kFloor - 6.
    return OnWall(theta, kFloor - height * 0.5f, z);
}

GameObject& Solid(GameObject& parent, const std::string& name, const std::shared_ptr<Mesh>& mesh,
                  const std::shared_ptr<Material>& material, const Vec3& position,
                  const Vec3& euler, const Vec3& size, Shape shape) {
    GameObject& piece = shapes::AddMeshChild(parent, name, mesh, material, position, euler, size);
    // No size is passed to the collider; it relies on the scale set by size.
    if (shape == Shape::Box)
        piece.AddComponent<BoxCollider>();
    else
        piece.AddComponent<SphereCollider>();
    return piece;
}

GameObject& FloorBlock(GameObject& parent, const ObstacleKit& kit,
                       const std::shared_ptr<Mesh>& mesh, float theta, float z, const Vec3& size) {
    return Solid(parent, "Block", mesh, kit.props, OnFloor(theta, size.y, z), Vec3(0, 0, theta),
                 size);
}

void AddSpinSound(GameObject& body, eClip clip) {
    body.transform().parent()->AddComponent<SpinAudioController>().ClipName = clip;
}

}  // namespace tr
