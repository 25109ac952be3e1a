// The ring wall before each cross zone: a gate across the tunnel that cannot be dodged, only
// paid for. Its frame is striped like a road barrier, its pane is dark so that the white
// number on it reads from far off, and a glowing ring above the number says what it counts.
#include <algorithm>
#include <string>
#include <vector>

#include "content/shapes.h"
#include "content/track_templates.h"
#include "names/tags.h"
#include "obstacles/obstacle1_controller.h"
#include "obstacles/wall_controller.h"
#include "platform/collider.h"
#include "platform/scene.h"

namespace tr {
namespace {

constexpr float kPlane = 60;       // the pane's middle, along the track
constexpr float kPostX = 62;       // posts stand outside the runner's reach on either side
constexpr float kLintel = 46;      // height of the beam over the axis
constexpr float kFrameFoot = -60;  // posts start below the floor, out of sight
constexpr float kStripe = 10;      // length of one amber or black stripe
const Vec4 kAmber{0.98f, 0.70f, 0.08f, 1};
const Vec4 kBlack{0.10f, 0.09f, 0.10f, 1};

// Amber and black stripes along a bar from `from` to `to` (one axis only), `thick` across.
void StripedBar(std::vector<shapes::MergePart>& parts, const std::shared_ptr<Mesh>& box,
                const Vec3& from, const Vec3& to, float thick) {
    const Vec3 span = to - from;
    const float length = glm::length(span);
    const int stripes = std::max(1, static_cast<int>(length / kStripe + 0.5f));
    const Vec3 step = span / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const Vec3 size = glm::abs(step) + Vec3(thick) * (Vec3(1) - glm::abs(glm::sign(step)));
        parts.push_back({box, from + step * (static_cast<float>(i) + 0.5f), Vec3(0), size,
                         i % 2 ? kBlack : kAmber});
    }
}

// The frame and a hazard band across the floor in front of the pane: one mesh.
std::shared_ptr<Mesh> GateMesh() {
    const auto box = shapes::Box();
    std::vector<shapes::MergePart> parts;
    for (float side : {-1.0f, 1.0f})
        StripedBar(parts, box, {side * kPostX, kFrameFoot, kPlane},
                   {side * kPostX, kLintel, kPlane}, 7);
    StripedBar(parts, box, {-kPostX - 3.5f, kLintel + 4, kPlane},
               {kPostX + 3.5f, kLintel + 4, kPlane}, 9);
    for (int i = 0; i < 11; ++i) {
        const float theta = -75.0f + 15.0f * static_cast<float>(i);
        parts.push_back({box, OnWall(theta, kFloor - 0.4f, kPlane - 6), Vec3(0, 0, theta),
                         Vec3(13.5f, 0.8f, 8), i % 2 ? kBlack : kAmber});
    }
    return shapes::Merge("wall_gate", parts);
}

}  // namespace

Ref<GameObject> BuildWallTemplate(Scene& scene) {
    GameObject& root = scene.CreateTemplate("Wall");
    GameObject& body = root.AddChild("Body");
    body.AddComponent<Obstacle1Controller>();
    WallController& wall = body.AddComponent<WallController>();

    // The contact box: the tunnel widens towards the cross zone just behind the wall, so the
    // runner passes it up to about 70 units from the axis; the box reaches well past that on
    // every side. It is not drawn: most of it lies outside the tunnel.
    const Vec3 pane(170, 170, 3);
    GameObject& contact = body.AddChild("Contact");
    contact.transform().SetLocalPosition(Vec3(0, -10, kPlane));
    contact.transform().SetLocalScale(pane);
    contact.SetTag(tags::kWall);
    contact.AddComponent<BoxCollider>();

    // What is drawn: the frame, and a dark tinted pane filling it down to below the floor.
    shapes::AddMeshChild(body, "Gate", GateMesh(), shapes::Colour("wall_gate", {1, 1, 1, 1}),
                         Vec3(0));
    const float pane_bottom = kFrameFoot, pane_top = kLintel;
    shapes::AddMeshChild(body, "Pane", shapes::Box(),
                         shapes::Colour("wall", {0.10f, 0.05f, 0.22f, 0.62f}),
                         Vec3(0, (pane_bottom + pane_top) * 0.5f, kPlane), Vec3(0),
                         Vec3(2 * kPostX, pane_top - pane_bottom, 1));

    // The cost, large, with a glowing ring over it: "this many rings".
    const float face = kPlane - 2;
    auto gold = shapes::Colour("wall_ring", {1.0f, 0.80f, 0.15f, 1});
    gold->emission = Vec3(0.45f, 0.32f, 0.0f);
    shapes::AddMeshChild(body, "RingIcon", shapes::Torus(0.5f, 0.14f), gold, Vec3(0, 22, face),
                         Vec3(0), Vec3(22, 22, 22));
    GameObject& label = body.AddChild("Label");
    label.transform().SetLocalPosition(Vec3(0, -12, face));
    TextLabel& text = label.AddComponent<TextLabel>();
    text.size = 34;
    text.color = Vec4(1, 1, 1, 1);
    text.outlineColor = Vec4(0.05f, 0.02f, 0.12f, 1);
    wall.Text = Ref<TextLabel>(&text);
    return Ref<GameObject>(&root);
}

}  // namespace tr
