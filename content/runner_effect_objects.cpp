/*
 * Builds five effect objects under the runner and leaves a reference to each in the player
 * controller, through which they are reached later. Each effect has an inactive root, made by
 * Effect, with a particle system that does not start by itself; Layer hangs further systems below
 * that root, so that switching the root covers them too. The shield and the dash also carry
 * glowing meshes, whose geometry and materials are made on the first call and shared by later
 * ones.
 */
#include "content/runner_effect_objects.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/effect_textures.h"
#include "content/shapes.h"
#include "obstacles/ring_controller.h"
#include "obstacles/scale_controller.h"
#include "platform/game_object.h"
#include "platform/mesh.h"
#include "platform/particle_system.h"
#include "runner/player_controller.h"

namespace tr {

namespace {

// A switched-off effect object with one particle system that never plays by itself.
GameObject& Effect(GameObject& parent, const std::string& name, const Vec3& position,
                   const Vec3& euler, ParticleSettings settings) {
    GameObject& o = parent.AddChild(name);
    // Switched off before the particle system is added, so the system never sits on an active
    // object while it is being set up.
    o.SetActive(false);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalEulerAngles(euler);
    // The settings are a copy, so this overrides whatever the caller asked for: no effect can be
    // built that starts on its own.
    settings.playOnAwake = false;
    o.AddComponent<ParticleSystem>().Configure(settings);
    return o;
}
// One more particle layer on an effect, played and stopped with it.
void Layer(GameObject& effect, const std::string& name, const Vec3& position,
           ParticleSettings settings) {
    // The layer is not switched off itself; it relies on its parent being off. It also inherits
    // the parent's turn, so `position` runs along the effect's turned axes and not the runner's.
    GameObject& o = effect.AddChild(name);
    o.transform().SetLocalPosition(position);
    settings.playOnAwake = false;
    o.AddComponent<ParticleSystem>().Configure(settings);
}

// An unlit, unfogged see-through material that adds light.
std::shared_ptr<Material> Glow(const std::string& name, const Vec4& colour, const Vec3& emission) {
    // The colour's alpha and the emission are set apart from each other, so a glow can be faint in
    // colour and still add a fixed amount of light.
    auto m = shapes::Colour(name, colour);
    m->blend = BlendMode::Additive;
    m->emission = emission;
    m->lit = false;
    m->fog = false;
    return m;
}

// Speed lines seen from behind: thin spokes along -z round the body, bright at the runner
// and fading out behind it. Lines along the view converge on the vanishing point.
std::shared_ptr<Mesh> StreakMesh() {
    std::vector<Vec3> v;
    std::vector<Vec4> c;
    std::vector<uint32_t> tri;
    constexpr int kStreaks = 14;
    for (int i = 0; i < kStreaks; ++i) {
        // The i % 3 term breaks up the even spacing: the steps between spokes run 1.3, 1.3, 0.4
        // and repeat. Spoke 1 lies at 1.3 / 14 of a turn, about 33 degrees, and spoke 3 at 3 / 14,
        // about 77.
        const float a =
            2 * kPi * (static_cast<float>(i) + 0.3f * static_cast<float>(i % 3)) / kStreaks;
        // (i * 7) % 4 runs 0, 3, 2, 1, so the radius goes 0.55, 0.80, 0.72, 0.63 and repeats.
        // Being computed and not random, the pattern is the same on every run.
        const float r = 0.55f + 0.25f * static_cast<float>((i * 7) % 4) / 3.0f;
        const Vec3 at(r * std::cos(a), 0.1f + 0.8f * r * std::sin(a), 0);
        // The tangent of the circle at this angle, so each streak lies flat against the ring round
        // the body; 0.02 to either side makes it 0.04 wide.
        const Vec3 side = Vec3(-std::sin(a), std::cos(a), 0) * 0.02f;
        // Starts and lengths vary too, so that the ends do not line up in a ring. Spoke 1 starts
        // at -0.3 and, with (1 * 5) % 3 = 2, ends at -0.3 - 1.8 - 1.2 = -3.3.
        const float near_z = -0.2f - 0.1f * static_cast<float>(i % 2);
        const float far_z = near_z - 1.8f - 0.6f * static_cast<float>((i * 5) % 3);
        // Taken before the four corners are added, so it is the index of this streak's first
        // corner.
        const auto base = static_cast<uint32_t>(v.size());
        // Two near corners, then two far ones, going round the quad. The colours below follow the
        // same order, and the triangles split the quad along the diagonal from base to base + 2.
        v.insert(v.end(), {at - side + Vec3(0, 0, near_z), at + side + Vec3(0, 0, near_z),
                           at + side + Vec3(0, 0, far_z), at - side + Vec3(0, 0, far_z)});
        const Vec4 bright(0.85f, 0.95f, 1.0f, 0.9f), faded(0.4f, 0.7f, 1.0f, 0);
        c.insert(c.end(), {bright, bright, faded, faded});
        tri.insert(tri.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "dash_streaks";
    // The streaks use no texture, so every UV is zero. This must come before SetVertices, because
    // v.size() is needed here and v is moved away there.
    mesh->SetUVs(std::vector<Vec2>(v.size(), Vec2(0)));
    mesh->SetVertices(std::move(v));
    mesh->SetColors(std::move(c));
    mesh->SetTriangles(std::move(tri));
    // Normals are worked out from the corners and the triangles, so both have to be in place
    // first.
    mesh->RecalculateNormals();
    return mesh;
}

// The half turn about y sends particles, which leave along +z, out behind the runner. The upward
// pull of 12 lifts the sparks off the track while they shrink to 0.4 of their size.
void Trail(GameObject& runner, PlayerController& player) {
    // Cyan sparks kicked up behind the feet, over a soft glow left on the track.
    GameObject& trail = Effect(runner, "Trail", {0, -0.42f, -0.2f}, {0, 180, 0},
                               {.startSize = 1.6f,
                                .startSpeed = 10,
                                .startLifetime = 0.55f,
                                .emissionRate = 45,
                                .spread = 0.45f,
                                .gravity = {0, 12, 0},
                                .startColor = {0.55f, 0.90f, 1.0f, 0.95f},
                                .endColor = {0.20f, 0.45f, 1.0f, 0},
                                .endSizeScale = 0.4f,
                                .texture = SparkleTexture()});
    // Larger, slower and shorter-lived than the sparks, so the glow stays close to the feet. It
    // has no pull of its own and keeps low.
    Layer(trail, "Glow", Vec3(0),
          {.startSize = 3.5f,
           .startSpeed = 2,
           .startLifetime = 0.35f,
           .emissionRate = 24,
           .spread = 0.2f,
           .startColor = {0.30f, 0.65f, 1.0f, 0.45f},
           .endColor = {0.15f, 0.30f, 1.0f, 0},
           .endSizeScale = 0.3f});
    player.ParticleStream = Ref<GameObject>(&trail);
}

// Three nested layers, told apart by spread and reach. Speed times lifetime gives the reach before
// any pull: 14 units for the core, 25 for the flame and about 31 for the smoke. About 110 * 0.5 =
// 55 flame particles are alive at once, well below the cap of 120.
void Rocket(GameObject& runner, PlayerController& player) {
    // Pointing down (+z turned to -y): a white-hot core, an orange flame, grey smoke.
    GameObject& rocket = Effect(runner, "Rocket", {0, -0.5f, 0}, {90, 0, 0},
                                {.startSize = 6,
                                 .startSpeed = 50,
                                 .startLifetime = 0.5f,
                                 .emissionRate = 110,
                                 .spread = 0.28f,
                                 .startColor = {1.0f, 0.62f, 0.15f, 1},
                                 .endColor = {0.9f, 0.15f, 0.02f, 0},
                                 .maxParticles = 120,
                                 .endSizeScale = 1.8f});
    Layer(rocket, "Core", Vec3(0),
          {.startSize = 3.5f,
           .startSpeed = 70,
           .startLifetime = 0.2f,
           .emissionRate = 90,
           .spread = 0.12f,
           .startColor = {1.0f, 1.0f, 0.85f, 1},
           .endColor = {1.0f, 0.75f, 0.25f, 0},
           .endSizeScale = 0.5f});
    // The offset is along the rocket's turned z, so 0.3 puts the smoke lower down, past the start
    // of the flame. It is not additive, because added light can only brighten and grey smoke has
    // to be able to darken.
    Layer(rocket, "Smoke", {0, 0, 0.3f},
          {.startSize = 5,
           .startSpeed = 26,
           .startLifetime = 1.2f,
           .emissionRate = 24,
           .spread = 0.6f,
           .gravity = {0, 10, 0},
           .startColor = {0.60f, 0.56f, 0.62f, 0.55f},
           .endColor = {0.30f, 0.28f, 0.35f, 0},
           .additive = false,
           .endSizeScale = 3.0f});
    player.UpParticleStream = Ref<GameObject>(&rocket);
}

// The bubble and the band are children of the shield object, so they appear and vanish with its
// particles. The glints start 6 world units out, just inside the bubble: 1.35 across at the
// runner's scale of ten is a radius of 6.75.
void ShieldBubble(GameObject& runner, PlayerController& player) {
    // A see-through blue bubble round the figure that breathes, a band turning round it, and
    // a few glints drifting off it.
    GameObject& shield = Effect(runner, "Shield", {0, 0.05f, 0}, {0, 0, 0},
                                {.startSize = 1.4f,
                                 .startSpeed = 3,
                                 .startLifetime = 0.7f,
                                 .emissionRate = 14,
                                 .spread = 1,
                                 .startColor = {0.75f, 0.92f, 1.0f, 0.9f},
                                 .endColor = {0.30f, 0.70f, 1.0f, 0},
                                 .emitRadius = 6,
                                 .texture = SparkleTexture()});
    // Made on the first call and kept for the rest of the program. The materials are shared as
    // well, so changing one at run time would change every shield that uses it.
    static const auto kBubble = shapes::Sphere(20, 12);
    static const auto kBubbleGlow =
        Glow("shield_bubble", {0.25f, 0.55f, 1.0f, 0.35f}, {0.05f, 0.18f, 0.35f});
    static const auto kBand = shapes::Torus(0.5f, 0.012f, 28, 4);
    static const auto kBandGlow =
        Glow("shield_band", {0.5f, 0.85f, 1.0f, 0.8f}, {0.2f, 0.5f, 0.8f});
    GameObject& bubble =
        shapes::AddMeshChild(shield, "Bubble", kBubble, kBubbleGlow, Vec3(0), Vec3(0), Vec3(1.35f));
    // A bubble of light should not throw a solid shadow on the track; the band and the dash
    // streaks are treated alike.
    bubble.GetComponent<MeshRenderer>()->castShadows = false;
    ScaleController& breathe = bubble.AddComponent<ScaleController>();
    // Slow and slight next to the dash streaks, which use the same component at ten times the
    // speed and twice the range to flicker.
    breathe.Speed = 4;
    breathe.Range = 0.06f;
    GameObject& band =
        shapes::AddMeshChild(shield, "Band", kBand, kBandGlow, Vec3(0), {70, 0, 15}, Vec3(1.4f));
    band.GetComponent<MeshRenderer>()->castShadows = false;
    band.AddComponent<RingController>().Speed = Vec3(0, 0, 4);
    player.ShieldParticles = Ref<GameObject>(&shield);
}

// The effect is turned half round so that its sparks blow backwards, and the streak mesh has to
// cancel that. Its offset (0, -0.1, -0.3) becomes (0, -0.1, 0.3) under the turn, which added to
// the effect's (0, 0.1, -0.3) gives zero; the two half turns make a full one. Changing the
// effect's position or angles means changing the mesh's to match.
void DashStreaks(GameObject& runner, PlayerController& player) {
    // Speed lines round the figure, flickering, and white sparks blown back.
    GameObject& dash = Effect(runner, "Dash", {0, 0.1f, -0.3f}, {0, 180, 0},
                              {.startSize = 1.2f,
                               .startSpeed = 70,
                               .startLifetime = 0.22f,
                               .emissionRate = 110,
                               .spread = 0.5f,
                               .startColor = {1, 1, 1, 0.9f},
                               .endColor = {0.6f, 0.8f, 1, 0},
                               .emitRadius = 4,
                               .endSizeScale = 0.3f});
    static const auto kStreaks = StreakMesh();
    // Plain white with no emission, so that the tint and the fade come from the streaks' own
    // vertex colours.
    static const auto kStreakGlow = Glow("dash_streaks", Vec4(1), Vec3(0));
    // Undoing the effect's turn and offset: the lines are laid out round the runner's middle.
    GameObject& lines = shapes::AddMeshChild(dash, "Streaks", kStreaks, kStreakGlow,
                                             {0, -0.1f, -0.3f}, {0, 180, 0});
    lines.GetComponent<MeshRenderer>()->castShadows = false;
    ScaleController& flicker = lines.AddComponent<ScaleController>();
    flicker.Speed = 40;
    flicker.Range = 0.12f;
    player.DashParticles = Ref<GameObject>(&dash);
}

void Explosion(GameObject& runner, PlayerController& player) {
    // A white flash, a ball of fire, dark smoke rolling up and sparks thrown out and falling.
    GameObject& boom = Effect(runner, "Explosion", {0, 0.2f, 0}, {0, 0, 0},
                              {.startSize = 5,
                               .startSpeed = 32,
                               .startLifetime = 0.8f,
                               .emissionRate = 0,
                               .burst = 36,
                               .duration = 0.1f,
                               .looping = false,
                               .spread = 1,
                               .gravity = {0, 10, 0},
                               .startColor = {1.0f, 0.62f, 0.12f, 1},
                               .endColor = {0.6f, 0.12f, 0.04f, 0},
                               .maxParticles = 40,
                               .emitRadius = 2,
                               .endSizeScale = 1.6f});
    Layer(boom, "Flash", Vec3(0),
          {.startSize = 11,
           .startSpeed = 4,
           .startLifetime = 0.2f,
           .emissionRate = 0,
           .burst = 3,
           .duration = 0.05f,
           .looping = false,
           .spread = 1,
           .startColor = {1, 1, 0.9f, 1},
           .endColor = {1, 0.8f, 0.4f, 0},
           .maxParticles = 8,
           .endSizeScale = 1.6f});
    // Ordinary blending again, so that the smoke can be darker than what lies behind it. It starts
    // slightly higher than the fire and is pulled upwards, as the fire is.
    Layer(boom, "Smoke", {0, 0.1f, 0},
          {.startSize = 5,
           .startSpeed = 14,
           .startLifetime = 1.4f,
           .emissionRate = 0,
           .burst = 14,
           .duration = 0.1f,
           .looping = false,
           .spread = 1,
           .gravity = {0, 9, 0},
           .startColor = {0.25f, 0.22f, 0.24f, 0.75f},
           .endColor = {0.15f, 0.14f, 0.16f, 0},
           .additive = false,
           .maxParticles = 16,
           .emitRadius = 3,
           .endSizeScale = 2.0f});
    // The only layer here with a downward pull, strong enough against the starting speed of 70 to
    // bend the sparks over within their one second.
    Layer(boom, "Sparks", Vec3(0),
          {.startSize = 1.3f,
           .startSpeed = 70,
           .startLifetime = 1.0f,
           .emissionRate = 0,
           .burst = 28,
           .duration = 0.05f,
           .looping = false,
           .spread = 1,
           .gravity = {0, -70, 0},
           .startColor = {1, 0.95f, 0.6f, 1},
           .endColor = {1, 0.4f, 0.1f, 0},
           .maxParticles = 40,
           .endSizeScale = 0.5f,
           .texture = SparkleTexture()});
    player.Explosion = Ref<GameObject>(&boom);
}

}  // namespace

// The builders do not depend on each other, so their order is free. Each adds a new child and sets
// its own field of the player; a second call for the same runner would add a second set and leave
// the fields pointing at that one.
void BuildRunnerEffects(GameObject& runner, PlayerController& player) {
    Trail(runner, player);
    Rocket(runner, player);
    ShieldBubble(runner, player);
    DashStreaks(runner, player);
    Explosion(runner, player);
}

}  // namespace tr
