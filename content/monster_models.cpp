// The three monsters, built of pivots so that MonsterPose can move them: a body at the feet
// (merged with the eyes, horns and feet: one draw call), arms at the shoulders or a head with
// a jaw. Each kind shares its meshes between copies. They face -z, towards the runner; white
// eyes with black pupils and a dark brow say "this one is after you".
#include <string>
#include <vector>

#include "content/look_parts.h"
#include "content/obstacle_kit.h"
#include "obstacles/monster_pose.h"
#include "platform/animator.h"
#include "platform/collider.h"

namespace tr {

namespace {

using looks::Parts;
using looks::Prims;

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
const Look kLooks[] = {
    {{0.35f, 0.70f, 0.22f, 1}, {0.72f, 0.86f, 0.38f, 1}, {0.95f, 0.93f, 0.80f, 1}},
    {{0.58f, 0.22f, 0.72f, 1}, {0.88f, 0.58f, 0.92f, 1}, {0.20f, 0.08f, 0.25f, 1}},
    {{0.92f, 0.40f, 0.12f, 1}, {1.00f, 0.76f, 0.42f, 1}, {0.30f, 0.08f, 0.04f, 1}}};

const Vec4 kWhite{0.97f, 0.97f, 0.93f, 1}, kBlack{0.05f, 0.05f, 0.06f, 1};
const Vec4 kMouth{0.30f, 0.04f, 0.06f, 1};

// Two eyes with pupils looking at the runner and a frowning brow over them, centred at
// `at`, `apart` between centres, each `size` across.
void AngryEyes(Parts& p, const Vec3& at, float apart, float size, const Vec4& brow) {
    const auto& k = Prims();
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 eye = at + Vec3(side * apart * 0.5f, 0, 0);
        p.push_back({k.ball, eye, Vec3(0), Vec3(size), kWhite});
        p.push_back({k.ball, eye + Vec3(-side * size * 0.08f, -size * 0.05f, -size * 0.4f), Vec3(0),
                     Vec3(size * 0.45f), kBlack});
        p.push_back({k.box,
                     eye + Vec3(0, size * 0.55f, -size * 0.25f),
                     {0, 0, side * 22},
                     {size * 1.1f, size * 0.28f, size * 0.5f},
                     brow});
    }
}

// A row of `count` teeth pointing up (or down) along x, centred at `at`.
void Teeth(Parts& p, const Vec3& at, float width, int count, float size, bool up) {
    for (int i = 0; i < count; ++i) {
        const float x = at.x - width * 0.5f +
                        width * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        p.push_back({Prims().cone,
                     {x, at.y, at.z},
                     up ? Vec3(0) : Vec3(180, 0, 0),
                     {size, size * 1.3f, size},
                     kWhite});
    }
}

std::shared_ptr<tr::Mesh> Merged(const std::string& name, const Parts& p) {
    return shapes::Merge(name, p);
}

// An arm hanging from its shoulder, with a fist and claws.
std::shared_ptr<Mesh> ArmMesh(const std::string& name, const Look& l, float length,
                              float thickness) {
    const auto& k = Prims();
    Parts p = {{k.ball, {0, 0, 0}, Vec3(0), Vec3(thickness * 1.2f), l.skin},
               {k.cylinder,
                {0, -length * 0.45f, 0},
                Vec3(0),
                {thickness, length * 0.9f, thickness},
                l.skin},
               {k.ball, {0, -length, 0}, Vec3(0), Vec3(thickness * 1.5f), l.belly}};
    for (float x : {-0.4f, 0.0f, 0.4f})
        p.push_back({k.cone,
                     {x * thickness, -length - thickness * 0.9f, -thickness * 0.3f},
                     {180, 0, 0},
                     Vec3(thickness * 0.35f, thickness * 0.8f, thickness * 0.35f),
                     l.horn});
    return Merged(name, p);
}

struct Pivots {
    std::shared_ptr<tr::Mesh> body, arm, head, jaw;
    Vec3 shoulder{0};  // the right shoulder; the left one mirrors it
    Vec3 neck{0}, jaw_at{0};
};

// A horned brute: a heavy lump on stubby feet, long clawed arms. 16 wide, 14 tall.
Pivots Brute() {
    const Look& l = kLooks[0];
    const auto& k = Prims();
    Parts p = {{k.sphere, {0, 7.5f, 0}, Vec3(0), {16, 13, 13}, l.skin},
               {k.sphere, {0, 6, -4.2f}, Vec3(0), {10, 8, 5}, l.belly},
               {k.cone, {-5, 14.2f, 0}, {0, 0, 25}, {3, 6, 3}, l.horn},
               {k.cone, {5, 14.2f, 0}, {0, 0, -25}, {3, 6, 3}, l.horn},
               {k.ball, {-4, 0.9f, -1}, Vec3(0), {5, 2.2f, 7}, l.horn},
               {k.ball, {4, 0.9f, -1}, Vec3(0), {5, 2.2f, 7}, l.horn},
               {k.ball, {0, 5.6f, -6.1f}, Vec3(0), {8, 2.6f, 1.6f}, kMouth}};
    AngryEyes(p, {0, 10.2f, -5.6f}, 6, 3.6f, kBlack);
    Teeth(p, {0, 6.3f, -6.6f}, 6.5f, 4, 1.1f, false);
    return {Merged("monster_brute", p),
            ArmMesh("monster_brute_arm", l, 7, 2.6f),
            nullptr,
            nullptr,
            {8.2f, 9.5f, 0}};
}

// A worm of stacked rings; its head on a neck, with a jaw that opens. 22 tall.
Pivots Worm() {
    const Look& l = kLooks[1];
    const auto& k = Prims();
    Parts body;
    for (int i = 0; i < 3; ++i) {
        const float w = 12.0f - static_cast<float>(i);
        body.push_back({k.sphere,
                        {0, 2.5f + 4.2f * static_cast<float>(i), 0},
                        Vec3(0),
                        {w, 6, w},
                        i % 2 ? l.belly : l.skin});
    }
    Parts head = {{k.sphere, {0, 1.5f, 0}, Vec3(0), {9, 6, 9}, l.belly},
                  {k.sphere, {0, 5.2f, 0}, Vec3(0), {9.5f, 7.5f, 9}, l.skin},
                  {k.cone, {-2.5f, 10, 0.5f}, {0, 0, 20}, {1, 4, 1}, l.horn},
                  {k.cone, {2.5f, 10, 0.5f}, {0, 0, -20}, {1, 4, 1}, l.horn},
                  {k.ball, {-3.2f, 12.1f, 1.2f}, Vec3(0), Vec3(1.4f), l.belly},
                  {k.ball, {3.2f, 12.1f, 1.2f}, Vec3(0), Vec3(1.4f), l.belly},
                  {k.ball, {0, 3.2f, -3.6f}, Vec3(0), {6, 2.4f, 2}, kMouth}};
    AngryEyes(head, {0, 6.6f, -3.9f}, 4.6f, 2.8f, l.horn);
    Teeth(head, {0, 3.4f, -4.3f}, 4.5f, 4, 0.9f, false);
    Parts jaw = {{k.ball, {0, -0.3f, -2.4f}, Vec3(0), {6, 2, 5}, l.skin},
                 {k.ball, {0, 0.2f, -2.6f}, Vec3(0), {4.6f, 1, 4}, kMouth}};
    Teeth(jaw, {0, 0.6f, -4.3f}, 4, 3, 0.9f, true);
    return {Merged("monster_worm", body),
            nullptr,
            Merged("monster_worm_head", head),
            Merged("monster_worm_jaw", jaw),
            Vec3(0),
            {0, 11.5f, 0},
            {0, 1.6f, 0}};
}

// An imp: a round body, big pointed ears, a tail and thin arms. 12 tall.
Pivots Imp() {
    const Look& l = kLooks[2];
    const auto& k = Prims();
    Parts p = {{k.sphere, {0, 6, 0}, Vec3(0), {11, 12, 10}, l.skin},
               {k.sphere, {0, 5, -3.4f}, Vec3(0), {7, 7, 4}, l.belly},
               {k.cone, {-5.5f, 12, 0}, {0, 0, 55}, {3, 7, 2}, l.skin},
               {k.cone, {5.5f, 12, 0}, {0, 0, -55}, {3, 7, 2}, l.skin},
               {k.cylinder, {0, 3, 5.5f}, {60, 0, 0}, {1, 6, 1}, l.skin},
               {k.cone, {0, 5, 8.5f}, {60, 0, 0}, {2.4f, 2.4f, 1}, l.horn},
               {k.ball, {-2.4f, 0.6f, -0.5f}, Vec3(0), {3, 1.4f, 4}, l.horn},
               {k.ball, {2.4f, 0.6f, -0.5f}, Vec3(0), {3, 1.4f, 4}, l.horn},
               {k.ball, {0, 4.4f, -4.9f}, Vec3(0), {4.2f, 1.6f, 1}, kMouth}};
    AngryEyes(p, {0, 8, -4.3f}, 4.4f, 2.8f, l.horn);
    Teeth(p, {0, 4.9f, -5.3f}, 3.4f, 3, 0.8f, false);
    return {Merged("monster_imp", p),
            ArmMesh("monster_imp_arm", l, 4.5f, 1.3f),
            nullptr,
            nullptr,
            {5.4f, 7.5f, 0}};
}

const Pivots& KindPivots(int kind) {
    static const Pivots kKinds[] = {Brute(), Worm(), Imp()};
    return kKinds[kind];
}

GameObject& Pivot(GameObject& parent, const std::string& name, const Vec3& at,
                  const std::shared_ptr<tr::Mesh>& mesh, const std::shared_ptr<Material>& m) {
    GameObject& o = parent.AddChild(name);
    o.transform().SetLocalPosition(at);
    o.AddComponent<MeshFilter>().mesh = mesh;
    o.AddComponent<MeshRenderer>().materials = {m};
    return o;
}

}  // namespace

GameObject& MonsterModel(GameObject& parent, const ObstacleKit& kit, int kind,
                         const Vec3& position) {
    static const std::shared_ptr<const AnimatorController> kAnimations = MonsterAnimations();
    const Pivots& look = KindPivots(kind);
    GameObject& model = parent.AddChild("Monster");
    model.transform().SetLocalPosition(position);
    model.AddComponent<Animator>().controller = kAnimations;
    model.AddComponent<MonsterPose>();
    GameObject& body = Pivot(model, "Body", Vec3(0), look.body, kit.props);
    if (look.arm) {
        Pivot(body, "ArmL", look.shoulder * Vec3(-1, 1, 1), look.arm, kit.props);
        Pivot(body, "ArmR", look.shoulder, look.arm, kit.props);
    }
    if (look.head) {
        GameObject& head = Pivot(body, "Head", look.neck, look.head, kit.props);
        Pivot(head, "Jaw", look.jaw_at, look.jaw, kit.props);
    }
    // The contact: a sphere round the body (the models stand 12 to 22 tall).
    SphereCollider& contact = model.AddComponent<SphereCollider>();
    contact.center = Vec3(0, kind == 1 ? 11.0f : 7.0f, 0);
    contact.radius = kind == 1 ? 8.0f : 7.0f;
    return model;
}

}  // namespace tr
