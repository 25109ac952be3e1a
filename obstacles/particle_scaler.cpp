#include "obstacles/particle_scaler.h"

#include <vector>

#include "platform/game_object.h"
#include "platform/particle_system.h"

namespace tr {

void ParticleScaler::ApplyScale() {
    ParticleSystem* effect = gameObject().GetComponent<ParticleSystem>();
    if (!effect) return;
    const float k = glm::length(transform().lossyScale()) / glm::length(initialWorldScale);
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

void ParticleScaler::ApplyScaleChildren(GameObject& root) {
    std::vector<ParticleScaler*> all;
    root.GetComponentsInChildren(all);
    for (ParticleScaler* s : all) s->ApplyScale();
}

void ParticleScaler::UploadInitialValuesChildren(GameObject& root) {
    std::vector<ParticleScaler*> all;
    root.GetComponentsInChildren(all);
    for (ParticleScaler* s : all) s->UploadInitialValues();
}

}  // namespace tr
