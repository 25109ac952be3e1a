#include "content/pickups.h"

#include "core/tags.h"
#include "obstacles/collectible.h"
#include "obstacles/particle_scaler.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"

namespace tr {

namespace {

// A burst of golden sparks when the pick-up is taken.
ParticleSystem& AddSparkle(GameObject& pickup) {
    GameObject& fx = pickup.AddChild("Sparkle");
    ParticleSystem& sparks = fx.AddComponent<ParticleSystem>();
    sparks.Configure({.startSize = 2.2f,
                      .startSpeed = 26,
                      .startLifetime = 0.45f,
                      .emissionRate = 0,
                      .burst = 14,
                      .duration = 0.05f,
                      .looping = false,
                      .playOnAwake = false,
                      .spread = 1,
                      .startColor = Vec4(1.0f, 0.9f, 0.35f, 1),
                      .endColor = Vec4(1.0f, 0.6f, 0.1f, 0),
                      .endSizeScale = 0.3f});
    ParticleScaler& scaler = fx.AddComponent<ParticleScaler>();
    scaler.initialWorldScale = Vec3(1);
    scaler.initialStartSize = sparks.startSize;
    scaler.initialStartSpeed = sparks.startSpeed;
    return sparks;
}

}  // namespace

void MakePickup(GameObject& pickup_object, GameObject& mesh) {
    Collectible& pickup = pickup_object.AddComponent<Collectible>();
    pickup.MeshObject = Ref<GameObject>(&mesh);
    pickup.PickupEffect = Ref<ParticleSystem>(&AddSparkle(pickup_object));
    pickup.CollideWithTags = {tags::kPlayer};
}

}  // namespace tr
