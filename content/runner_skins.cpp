/*
 * Builds the runner's models from coloured primitives, one template per row of kLooks. BuildSkin
 * picks the row and has a Parts collect the pieces of each limb and of the body, which are merged
 * into one mesh per joint. Gear is merged into the body mesh, so it moves with the torso; the arms
 * are children of the body and the legs of the model. Each mesh has its origin at its joint, +z is
 * the front, and heights in the body mesh count from the hips.
 */
#include "content/runner_skins.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/shapes.h"
#include "platform/animator.h"
#include "platform/scene.h"
#include "runner/runner_pose.h"

namespace tr {
namespace {

// What a skin wears; the back and the top of the head are what the camera sees, so most of
// these change the outline seen from behind.
enum Gear : unsigned {
    // Each piece is a bit of its own and is tested separately, so a skin can combine them freely,
    // as kHelmet | kAntenna does.
    kCap = 1u << 0,
    kHelmet = 1u << 1,
    kAntenna = 1u << 2,
    kVisor = 1u << 3,
    kEars = 1u << 4,
    kHorns = 1u << 5,
    kCrest = 1u << 6,
    kTopHat = 1u << 7,
    kCrown = 1u << 8,
    kHalo = 1u << 9,
    kPigtails = 1u << 10,
    kCape = 1u << 11,
    kBackpack = 1u << 12,
    kJetpack = 1u << 13,
    kTail = 1u << 14,
    kWings = 1u << 15,
    kScarf = 1u << 16,
    kSpines = 1u << 17,
};

// A row's place in kLooks is the skin's index, so moving rows changes which index gets which look.
struct Look {
    Vec3 body;       // shirt and sleeves
    Vec3 gear;       // trousers and what it wears
    float width;     // of the torso; the shoulders follow
    float head;      // head diameter
    unsigned wears;  // Gear bits
};

// clang-format off
const std::array<Look, kRunnerSkins> kLooks = {{
    {{0.95f, 0.35f, 0.20f}, {0.20f, 0.22f, 0.35f}, 0.40f, 0.34f, kCap},
    {{0.20f, 0.55f, 0.95f}, {0.92f, 0.92f, 0.95f}, 0.42f, 0.34f, kHelmet | kBackpack},
    {{0.25f, 0.80f, 0.35f}, {0.40f, 0.26f, 0.14f}, 0.38f, 0.34f, kEars | kTail},
    {{0.95f, 0.80f, 0.20f}, {0.15f, 0.15f, 0.20f}, 0.40f, 0.36f, kAntenna | kVisor},
    {{0.70f, 0.30f, 0.85f}, {0.95f, 0.78f, 0.15f}, 0.40f, 0.34f, kCape | kCrown},
    {{0.95f, 0.45f, 0.70f}, {0.55f, 0.20f, 0.45f}, 0.36f, 0.36f, kPigtails | kScarf},
    {{0.20f, 0.80f, 0.80f}, {0.95f, 0.30f, 0.40f}, 0.40f, 0.33f, kCrest},
    {{0.55f, 0.55f, 0.60f}, {0.25f, 0.28f, 0.32f}, 0.46f, 0.34f, kJetpack | kVisor},
    {{0.85f, 0.15f, 0.20f}, {0.20f, 0.05f, 0.05f}, 0.40f, 0.34f, kHorns | kTail},
    {{0.30f, 0.30f, 0.35f}, {0.10f, 0.10f, 0.12f}, 0.38f, 0.34f, kCape | kEars},
    {{0.95f, 0.95f, 0.95f}, {1.00f, 0.85f, 0.30f}, 0.38f, 0.34f, kHalo | kWings},
    {{0.55f, 0.35f, 0.20f}, {0.12f, 0.12f, 0.14f}, 0.42f, 0.34f, kTopHat | kBackpack},
    {{0.60f, 0.90f, 0.20f}, {0.30f, 0.45f, 0.10f}, 0.34f, 0.42f, kAntenna | kSpines},
    {{0.15f, 0.30f, 0.70f}, {0.75f, 0.78f, 0.82f}, 0.46f, 0.34f, kHelmet | kCape},
    {{1.00f, 0.60f, 0.10f}, {0.35f, 0.35f, 0.40f}, 0.40f, 0.34f, kScarf | kJetpack},
    {{0.45f, 0.20f, 0.55f}, {0.10f, 0.08f, 0.12f}, 0.36f, 0.34f, kTopHat | kCape},
    {{0.90f, 0.75f, 0.55f}, {0.60f, 0.40f, 0.20f}, 0.48f, 0.34f, kHorns | kBackpack},
    {{0.10f, 0.60f, 0.45f}, {0.95f, 0.70f, 0.20f}, 0.40f, 0.34f, kSpines | kTail | kCrest},
    {{0.80f, 0.80f, 0.30f}, {0.40f, 0.42f, 0.48f}, 0.44f, 0.32f, kHelmet | kAntenna},
    {{0.95f, 0.25f, 0.55f}, {0.98f, 0.85f, 0.30f}, 0.38f, 0.36f, kCrown | kWings},
}};
// clang-format on

constexpr float kHip = 0.42f;    // hip pivot height above the feet
constexpr float kTorso = 0.36f;  // torso height above the hips
constexpr float kLimb = 0.38f;   // leg length below the hip
const Vec3 kFace{0.96f, 0.80f, 0.66f};
const Vec3 kDark{0.08f, 0.08f, 0.10f};
const Vec3 kGold{1.00f, 0.80f, 0.20f};
const Vec3 kSteel{0.62f, 0.66f, 0.72f};

// The primitives that all skins are assembled from, about one unit across, so that the sizes given
// to Parts read as real dimensions.
struct Kit {
    std::shared_ptr<Mesh> box = shapes::Box(), ball = shapes::Sphere(12, 8),
                          can = shapes::Cylinder(12), cone = shapes::Cone(10),
                          ring = shapes::Torus(0.5f, 0.12f, 16, 6);
};

// Gathers the pieces of one mesh. The adding calls return the object itself, so they can be
// chained; nothing is merged until Build.
class Parts {
  public:
    explicit Parts(const Kit& kit) : kit_(kit) {}
    Parts& Box(const Vec3& at, const Vec3& size, const Vec3& colour, const Vec3& euler = Vec3(0)) {
        return Add(kit_.box, at, size, colour, euler);
    }
    Parts& Ball(const Vec3& at, const Vec3& size, const Vec3& colour) {
        return Add(kit_.ball, at, size, colour, Vec3(0));
    }
    Parts& Can(const Vec3& at, const Vec3& size, const Vec3& colour, const Vec3& euler = Vec3(0)) {
        return Add(kit_.can, at, size, colour, euler);
    }
    Parts& Cone(const Vec3& at, const Vec3& size, const Vec3& colour, const Vec3& euler = Vec3(0)) {
        return Add(kit_.cone, at, size, colour, euler);
    }
    // The torus is the exception to unit size: its centre line has radius 0.5 and its tube 0.12,
    // so it spans 1.24 times `size`. The halo's 0.34 comes out about 0.42 across.
    Parts& Ring(const Vec3& at, const Vec3& size, const Vec3& colour, const Vec3& euler) {
        return Add(kit_.ring, at, size, colour, euler);
    }
    std::shared_ptr<Mesh> Build(const std::string& name) const {
        return shapes::Merge(name, parts_);
    }

  private:
    Parts& Add(const std::shared_ptr<Mesh>& mesh, const Vec3& at, const Vec3& size,
               const Vec3& colour, const Vec3& euler) {
        // MergePart wants the angles before the size, the reverse of this method's parameters.
        // Both are Vec3, so a mix-up would still compile.
        parts_.push_back({mesh, at, euler, size, Vec4(colour, 1)});
        return *this;
    }
    // Only a reference, so the Kit has to outlive the Parts; the one in BuildSkin is static.
    const Kit& kit_;
    std::vector<shapes::MergePart> parts_;
};

// What sits on the head, centred at `hc` (relative to the hips) with radius r.
void Headgear(Parts& p, const Look& k, float hc, float r) {
    const Vec3 g = k.gear;
    // The head is 2r across, so pieces worn round it use a factor above 2 to stay outside its
    // surface.
    if (k.wears & kCap) {
        p.Can({0, hc + r * 0.45f, 0}, {r * 2.08f, r * 0.5f, r * 2.08f}, g);
        p.Box({0, hc + r * 0.3f, r * 0.95f}, {r * 1.6f, 0.03f, r * 0.9f}, g);
    }
    if (k.wears & kHelmet) {
        p.Ball({0, hc + 0.01f, 0}, Vec3(r * 2.35f), g);
        p.Box({0, hc + r * 0.6f, -0.02f}, {0.05f, r * 1.0f, r * 2.1f}, k.body);
        p.Box({0, hc, r * 0.95f}, {r * 1.5f, r * 0.55f, 0.06f}, kDark);  // glass
    }
    if (k.wears & kVisor) {
        p.Can({0, hc + 0.01f, 0}, {r * 2.16f, r * 0.45f, r * 2.16f}, kDark);
        // The bright strip stands just proud of the dark band: with r = 0.18 its front is at about
        // 0.209, the band's at 0.194.
        p.Box({0, hc + 0.01f, r * 1.02f}, {r * 1.7f, r * 0.4f, 0.05f}, {0.2f, 0.9f, 1.0f});
    }
    if (k.wears & kAntenna) {
        // A helmet raises the top of the head, so the stem starts higher, yet slightly inside the
        // dome to leave no gap: for r = 0.16 at 0.184, with the dome's top near 0.198.
        const float top = hc + r * ((k.wears & kHelmet) ? 1.15f : 1.0f);
        p.Can({0, top + 0.1f, 0}, {0.025f, 0.2f, 0.025f}, kSteel);
        p.Ball({0, top + 0.22f, 0}, Vec3(0.08f), {1.0f, 0.3f, 0.25f});
    }
    // `side` mirrors the position and also the tilt, so ears and horns lean outwards on both
    // sides.
    for (float side : {-1.0f, 1.0f}) {
        if (k.wears & kEars)
            p.Cone({side * r * 0.62f, hc + r * 0.95f, 0}, {0.15f, 0.26f, 0.08f}, g,
                   {0, 0, -side * 18});
        if (k.wears & kHorns)
            p.Cone({side * r * 0.95f, hc + r * 0.55f, 0}, {0.07f, 0.24f, 0.07f},
                   {0.95f, 0.92f, 0.8f}, {0, 0, -side * 50});
        if (k.wears & kPigtails)
            p.Ball({side * r * 1.1f, hc - r * 0.1f, -r * 0.3f}, Vec3(0.13f), g);
    }
    if (k.wears & kCrest)
        for (int i = 0; i < 4; ++i) {
            // Four blades run from front to back, at 0.55r, 0.10r, -0.35r and -0.80r, each a
            // little lower and shorter than the one before.
            const float z = r * (0.55f - 0.45f * static_cast<float>(i));
            p.Box({0, hc + r * 0.95f - 0.02f * static_cast<float>(i), z},
                  {0.05f, 0.16f - 0.015f * static_cast<float>(i), 0.07f}, g);
        }
    if (k.wears & kTopHat) {
        p.Can({0, hc + r * 0.8f, 0}, {r * 2.5f, 0.03f, r * 2.5f}, g);
        // Raised by half its own height, so the tube stands on the brim; the band after it is
        // slightly wider (1.65r against 1.6r) and so stays visible.
        p.Can({0, hc + r * 0.8f + 0.14f, 0}, {r * 1.6f, 0.28f, r * 1.6f}, g);
        p.Can({0, hc + r * 0.8f + 0.04f, 0}, {r * 1.65f, 0.05f, r * 1.65f}, {0.8f, 0.15f, 0.2f});
    }
    if (k.wears & kCrown) {
        const float base = hc + r * 0.85f;
        p.Can({0, base, 0}, {r * 1.3f, 0.06f, r * 1.3f}, kGold);
        for (int i = 0; i < 5; ++i) {
            // Five points, 72 degrees apart, the first facing forwards. Their circle of 0.6r keeps
            // them within the gold band, whose radius is 0.65r.
            const float a = 2 * kPi * static_cast<float>(i) / 5;
            p.Cone({r * 0.6f * std::sin(a), base + 0.08f, r * 0.6f * std::cos(a)},
                   {0.06f, 0.12f, 0.06f}, kGold);
        }
    }
    // The torus stands upright facing z, so a quarter turn about x lays it flat.
    if (k.wears & kHalo) p.Ring({0, hc + r + 0.12f, 0}, Vec3(0.34f), kGold, {90, 0, 0});
}

// What hangs on the back (-z); heights relative to the hips.
void BackGear(Parts& p, const Look& k) {
    const Vec3 g = k.gear;
    // The back face of the torso, half of the 0.24 depth that BodyMesh gives it; change the two
    // together.
    const float back = -0.12f;
    if (k.wears & kCape)
        p.Box({0, 0.06f, back - 0.05f}, {k.width * 1.15f, 0.62f, 0.03f}, g, {-8, 0, 0});
    if (k.wears & kBackpack) {
        p.Box({0, 0.2f, back - 0.07f}, {k.width * 0.8f, 0.28f, 0.14f}, g);
        // The flap reaches from 0.13 to 0.17 behind the back face and the pack only to 0.14, so
        // 0.03 of it shows.
        p.Box({0, 0.3f, back - 0.15f}, {k.width * 0.7f, 0.08f, 0.04f}, k.body * 0.7f);
    }
    if (k.wears & kJetpack)
        for (float side : {-1.0f, 1.0f}) {
            p.Can({side * 0.08f, 0.2f, back - 0.07f}, {0.11f, 0.3f, 0.11f}, kSteel);
            p.Cone({side * 0.08f, 0.02f, back - 0.07f}, {0.1f, 0.08f, 0.1f}, {1.0f, 0.5f, 0.1f},
                   {180, 0, 0});
        }
    if (k.wears & kTail) {
        // Curls up and out to one side, so that it shows beside the body from behind.
        for (int i = 0; i < 4; ++i) {
            const float f = static_cast<float>(i);
            // The last ball sits at x 0.21, y 0.30. The cone below carries the curve on from there
            // with fixed numbers, so a change to the loop means moving it too.
            p.Ball({0.07f * f, 0.0f + 0.1f * f, back - 0.08f - 0.05f * f}, Vec3(0.15f - 0.02f * f),
                   g);
        }
        p.Cone({0.3f, 0.42f, back - 0.26f}, {0.1f, 0.16f, 0.1f}, g, {0, 0, -35});
    }
    if (k.wears & kWings)
        for (float side : {-1.0f, 1.0f})
            p.Box({side * 0.17f, 0.26f, back - 0.12f}, {0.03f, 0.34f, 0.4f}, g,
                  {0, side * 35, side * -25});
    if (k.wears & kScarf) {
        // Size applies before the turn, so the z factor of 0.5 sets the height of the flat ring:
        // 0.24 * 0.5 = 0.12.
        p.Ring({0, kTorso + 0.01f, 0}, Vec3(k.width * 0.75f, k.width * 0.75f, 0.5f), g, {90, 0, 0});
        p.Box({0.07f, kTorso - 0.14f, back - 0.02f}, {0.09f, 0.28f, 0.03f}, g, {-10, 0, 12});
    }
    // The quarter turn about x points the cones straight backwards.
    if (k.wears & kSpines)
        for (int i = 0; i < 3; ++i)
            p.Cone({0, 0.06f + 0.11f * static_cast<float>(i), back - 0.04f}, {0.08f, 0.14f, 0.08f},
                   g, {-90, 0, 0});
}

// Torso, head and whatever the skin wears: the body pivot's mesh, its origin at the hips.
std::shared_ptr<Mesh> BodyMesh(const Kit& kit, const Look& k, const std::string& name) {
    Parts p(kit);
    // The head's centre rises with its radius, which keeps its underside 0.03 above the torso for
    // every head size. A head of 0.34 gives 0.36 + 0.03 + 0.17 = 0.56.
    const float r = k.head * 0.5f, hc = kTorso + 0.03f + r;
    p.Box({0, kTorso * 0.5f, 0}, {k.width, kTorso, 0.24f}, k.body);
    // Slightly wider and deeper than the torso, so that its faces lie outside the shirt's instead
    // of coinciding with them.
    p.Box({0, 0.03f, 0}, {k.width * 1.02f, 0.06f, 0.25f}, k.gear);  // belt
    p.Ball({0, hc, 0}, Vec3(k.head), kFace);
    for (float side : {-1.0f, 1.0f})
        p.Ball({side * r * 0.36f, hc + 0.03f, r * 0.88f}, Vec3(0.055f), kDark);
    p.Box({0, hc - r * 0.35f, r * 0.9f}, {r * 0.45f, 0.025f, 0.04f}, kDark);  // mouth
    Headgear(p, k, hc, r);
    BackGear(p, k);
    return p.Build(name);
}

// An arm hanging from the shoulder, the hand at its end.
std::shared_ptr<Mesh> ArmMesh(const Kit& kit, const Look& k, const std::string& name) {
    Parts p(kit);
    // The sleeve runs from the pivot down to -0.30, and the hand, centred at -0.32, overlaps its
    // end. Being symmetric, the mesh serves both arms.
    p.Box({0, -0.15f, 0}, {0.1f, 0.3f, 0.12f}, k.body).Ball({0, -0.32f, 0}, Vec3(0.11f), kFace);
    return p.Build(name);
}

// A leg hanging from the hip, the shoe at its end reaching the ground.
std::shared_ptr<Mesh> LegMesh(const Kit& kit, const Look& k, const std::string& name) {
    Parts p(kit);
    // The trouser leg spans 0 to -0.34 and the shoe -0.31 to -0.38, so they overlap by 0.03. The
    // shoe is shifted towards +z to give a toe.
    p.Box({0, -kLimb * 0.5f + 0.02f, 0}, {0.14f, kLimb - 0.04f, 0.16f}, k.gear)
        .Box({0, -kLimb + 0.035f, 0.03f}, {0.16f, 0.07f, 0.22f}, kDark);
    return p.Build(name);
}

}  // namespace

// `index` must lie between 0 and kRunnerSkins - 1. The animation controller is shared by all the
// skins, while the Animator that plays it is added to each model.
Ref<GameObject> BuildSkin(Scene& scene, int index,
                          const std::shared_ptr<const AnimatorController>& animations) {
    // Built on the first call and reused for every later skin.
    static const Kit kit;
    // One white material for every skin: the colours are the meshes'.
    static const auto paint = shapes::Colour("runner", {1, 1, 1, 1});
    const Look& look = kLooks[static_cast<size_t>(index)];
    const std::string name = "Skin" + std::to_string(index);

    GameObject& model = scene.CreateTemplate(name);
    model.AddComponent<Animator>().controller = animations;
    model.AddComponent<RunnerPose>();
    const auto leg = LegMesh(kit, look, name + "-leg");
    // Attached to the model and not to the body, so that leaning or turning the body leaves the
    // legs where they are.
    shapes::AddMeshChild(model, "LegL", leg, paint, {-0.1f, kHip, 0});
    shapes::AddMeshChild(model, "LegR", leg, paint, {0.1f, kHip, 0});
    GameObject& body = shapes::AddMeshChild(model, "Body", BodyMesh(kit, look, name + "-body"),
                                            paint, {0, kHip, 0});
    const auto arm = ArmMesh(kit, look, name + "-arm");
    // Half the torso plus half the 0.1 thickness of an arm, so the arm just touches the torso's
    // side: a width of 0.40 gives 0.25, and the arm fills 0.20 to 0.30.
    const float shoulder = look.width * 0.5f + 0.05f;
    // As a child of the body the arm is placed from the hips: its pivot is 0.32 above them, just
    // under the top of the torso.
    shapes::AddMeshChild(body, "ArmL", arm, paint, {-shoulder, kTorso - 0.04f, 0});
    shapes::AddMeshChild(body, "ArmR", arm, paint, {shoulder, kTorso - 0.04f, 0});
    return Ref<GameObject>(&model);
}

}  // namespace tr
