/*
 * Runs a pick-up from contact to disposal. A matching contact leads to Collect, which hides the
 * visuals, starts the effect, tells the listeners and credits the rings. The bCollected flag it
 * sets lets Update wait for the effect to end and then destroy or deactivate the object. Restore
 * undoes the hiding, but only while the object has not been destroyed.
 */
#include "obstacles/collectible.h"

#include "names/tags.h"
#include "obstacles/course_view.h"
#include "obstacles/particle_scaler.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "runner/player_controller.h"

namespace tr {

void Collectible::Awake() {
    if (ParticleSystem* effect = PickupEffect.get()) effect->gameObject().SetActive(false);
    // Remembered so that Restore does not switch on a shadow that was off from the beginning.
    if (GameObject* shadow = ShadowObject.get()) bShadowWasActive = shadow->activeSelf();
    bWasDestroyed = false;
    bCollected = false;
}

void Collectible::OnTriggerEnter(GameObject& other) {
    if (IgnoreCollisions) return;
    if (CollideWithTags.empty()) {
        Collect();
        return;
    }
    // An object can match more than one entry; the second Collect then returns at once.
    for (const std::string& tag : CollideWithTags)
        if (other.CompareTag(tag)) Collect();
}

void Collectible::Collect() {
    if (bCollected) return;
    if (ParticleSystem* effect = PickupEffect.get(); effect && PlayParticles) {
        effect->gameObject().SetActive(true);
        if (auto* scaler = effect->gameObject().GetComponent<ParticleScaler>())
            scaler->ApplyScale();
        effect->Play();
    }
    if (GameObject* mesh = MeshObject.get()) mesh->SetActive(false);
    if (GameObject* shadow = ShadowObject.get()) shadow->SetActive(false);
    // Set before the listeners run, so one that calls Collect again cannot credit the rings twice.
    bCollected = true;
    OnCollected.Invoke(gameObject());

    const int rings = gameObject().CompareTag(tags::kCoin)   ? 1
                      : gameObject().CompareTag(tags::kGold) ? 5
                                                             : 0;
    if (rings > 0) {
        // With no runner published, the pick-up still vanishes but nobody is credited.
        if (PlayerController* runner = CurrentCourse().runner) runner->AddRings(rings);
    }
}

void Collectible::Update() {
    if (!bCollected) return;
    const ParticleSystem* effect = PickupEffect.get();
    // The effect's object must stay active until its particles are gone; without an effect,
    // disposal comes at the next Update.
    if (effect && effect->IsAlive()) return;
    if (DestroyOnCollected) {
        scene().Destroy(gameObject());
        return;
    }
    if (effect) effect->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void Collectible::Restore() {
    if (bWasDestroyed) {
        Log::Error("a collectible cannot be restored: its object was already destroyed");
        return;
    }
    bCollected = false;
    if (GameObject* mesh = MeshObject.get()) mesh->SetActive(true);
    if (GameObject* shadow = ShadowObject.get(); shadow && bShadowWasActive)
        shadow->SetActive(true);
    OnRestored.Invoke(gameObject());
}

void Collectible::OnDestroy() {
    bWasDestroyed = true;
    OnDestroyed.Invoke(gameObject());
}

void Collectible::RemapRefs(const CloneMap& map) {
    // Points a clone at its own mesh, shadow and effect instead of the template's.
    map.Remap(MeshObject);
    map.Remap(ShadowObject);
    map.Remap(PickupEffect);
}

}  // namespace tr
