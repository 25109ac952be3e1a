/*
 * Keeps a particle effect in proportion to its object. UploadInitialValues records a reference
 * scale, size and speed, and ApplyScale later derives the effect's values from them.
 */
#include "obstacles/particle_scaler.h"

#include <vector>

#include "platform/game_object.h"
#include "platform/particle_system.h"

namespace tr {

void ParticleScaler::ApplyScale() {
    ParticleSystem* effect = gameObject().GetComponent<ParticleSystem>();
    if (!effect) return;
    // Vector lengths reduce three axes to one factor: going from (1, 1, 1) to (2, 2, 2) gives 2.
    const float k = glm::length(transform().lossyScale()) / glm::length(initialWorldScale);
    // Scaling the recorded values, not the current ones, keeps repeated calls from compounding.
    effect->startSize = k * initialStartSize;
    effect->startSpeed = k * initialStartSpeed;
}

void ParticleScaler::UploadInitialValues() {
    initialWorldScale = transform().lossyScale();
    if (ParticleSystem* effect = gameObject().GetComponent<ParticleSystem>()) {
        initialStartSize = effect->startSize;
        initialStartSpeed = effect->startSpeed;
    }
}

void ParticleScaler::ApplyScaleChildren() {
    std::vector<ParticleScaler*> all;
    gameObject().GetComponentsInChildren(all);
    for (ParticleScaler* s : all) s->ApplyScale();
}

void ParticleScaler::UploadInitialValuesChildren() {
    std::vector<ParticleScaler*> all;
    gameObject().GetComponentsInChildren(all);
    for (ParticleScaler* s : all) s->UploadInitialValues();
}

}  // namespace tr
