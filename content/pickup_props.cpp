// The course's rewards, helpers and breakable glass: gold nuggets, shield pick-ups and the
// smash pane. Their contact objects (names, tags, positions, colliders) are what the game
// reads; everything below them is looks.
#include "content/effect_textures.h"
#include "content/obstacle_kit.h"
#include "content/pickup_looks.h"
#include "content/pickups.h"
#include "content/shapes.h"
#include "names/tags.h"
#include "obstacles/back_forth_controller.h"
#include "obstacles/pane_shatter.h"
#include "obstacles/ring_controller.h"
#include "platform/collider.h"
#include "platform/particle_system.h"

namespace tr {

GameObject& GoldNugget(GameObject& parent, const ObstacleKit& kit, const Vec3& position) {
    GameObject& nugget = parent.AddChild("Gold");
    nugget.SetTag(tags::kGold);
    nugget.transform().SetLocalPosition(position);
    nugget.AddComponent<SphereCollider>().radius = 6;
    GameObject& mesh = shapes::AddMeshChild(nugget, "Mesh", kit.nugget, kit.gold, Vec3(0),
                                            Vec3(20, 30, 10), kNuggetSize);
    // A reward is never still: it turns in place.
    mesh.AddComponent<RingController>().Speed = Vec3(0, 3, 0);
    MakePickup(nugget, mesh);
    return nugget;
}

GameObject& ShieldPickup(GameObject& parent, const ObstacleKit& kit, const Vec3& position) {
    GameObject& pickup = parent.AddChild("Shield");
    pickup.SetTag(tags::kShield);
    pickup.transform().SetLocalPosition(position);
    pickup.AddComponent<SphereCollider>().radius = 6;
    // The bubble bobs gently; its crest faces the runner, its band turns.
    GameObject& bob = pickup.AddChild("Bob");
    BackForthController& float_up = bob.AddComponent<BackForthController>();
    float_up.Axis = "y";
    float_up.Range = 1.5f;
    float_up.Speed = 3;
    shapes::AddMeshChild(bob, "Emblem", kit.emblem, kit.props, Vec3(0));
    shapes::AddMeshChild(bob, "Orb", kit.sphere, kit.shield, Vec3(0), Vec3(0), Vec3(10));
    GameObject& band =
        shapes::AddMeshChild(bob, "Band", kit.band, kit.gold, Vec3(0), Vec3(0, 0, 20), Vec3(13));
    band.AddComponent<RingController>().Speed = Vec3(0, 4, 0);
    return pickup;
}

namespace {

// The shards a broken pane bursts into, flying on with the dash.
ParticleSystem& Shards(GameObject& pane) {
    GameObject& fx = pane.AddChild("Shards");
    fx.SetActive(false);
    ParticleSystem& shards = fx.AddComponent<ParticleSystem>();
    shards.Configure({.startSize = 4.5f,
                      .startSpeed = 90,
                      .startLifetime = 0.9f,
                      .emissionRate = 0,
                      .burst = 60,
                      .duration = 0.05f,
                      .looping = false,
                      .playOnAwake = false,
                      .spread = 0.9f,
                      .gravity = {0, -160, 0},
                      .startColor = {0.85f, 0.97f, 1.0f, 0.95f},
                      .endColor = {0.55f, 0.85f, 1.0f, 0},
                      .maxParticles = 60,
                      .emitRadius = 16,
                      .endSizeScale = 0.6f,
                      .texture = ShardTexture()});
    return shards;
}

}  // namespace

GameObject& SmashPane(GameObject& parent, const ObstacleKit& kit, const Vec3& position,
                      const Vec3& size) {
    GameObject& pane = Solid(parent, "Pane", PaneLook(size), kit.glass, position, Vec3(0), size);
    pane.SetTag(tags::kSmash);
    pane.AddComponent<PaneShatter>().Shards = Ref<ParticleSystem>(&Shards(pane));
    return pane;
}

}  // namespace tr
