/*
 * Makes an object collectible by the runner. MakePickup adds the Collectible and links it to the
 * given mesh and to a glint burst, which AddSparkle builds on a child so that each pick-up has its
 * own. Placing the object and giving it a tag and a collider stay with the caller.
 */
#include "content/pickups.h"

#include "content/effect_textures.h"
#include "names/tags.h"
#include "obstacles/collectible.h"
#include "obstacles/particle_scaler.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"

namespace tr {

namespace {

// A burst of four-pointed golden glints when the pick-up is taken, thrown out and slowing.
ParticleSystem& AddSparkle(GameObject& pickup) {
    GameObject& fx = pickup.AddChild("Sparkle");
    ParticleSystem& sparks = fx.AddComponent<ParticleSystem>();
    // With no steady emission, all the glints come from the single burst: 12, within the limit of
    // 16. Looping and play on awake are off, so the burst waits to be played.
    sparks.Configure({.startSize = 3.2f,
                      .startSpeed = 24,
                      .startLifetime = 0.5f,
                      .emissionRate = 0,
                      .burst = 12,
                      .duration = 0.05f,
                      .looping = false,
                      .playOnAwake = false,
                      .spread = 1,
                      .gravity = {0, 20, 0},
                      .startColor = Vec4(1.0f, 0.82f, 0.30f, 1),
                      .endColor = Vec4(1.0f, 0.55f, 0.05f, 0),
                      .maxParticles = 16,
                      .emitRadius = 1.5f,
                      .endSizeScale = 0.2f,
                      .texture = SparkleTexture()});
    ParticleScaler& scaler = fx.AddComponent<ParticleScaler>();
    scaler.initialWorldScale = Vec3(1);
    // Read back from the system, so this has to follow Configure: 3.2 and 24 become the base for
    // world scale 1.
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
