#include "runner/runner_effects.h"

#include <vector>

#include "audio/audio.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"

namespace tr {

AudioSource* PlayClip(eClip clip) {
    Audio* sound = SoundPlayer();
    return sound ? sound->Play(clip, false) : nullptr;
}

void ActivateEffect(const Ref<GameObject>& effect) {
    GameObject* obj = effect.get();
    if (!obj || obj->activeSelf()) return;
    obj->SetActive(true);
    // Particle systems play from their creation on; an effect switched on later must start
    // afresh from here.
    static std::vector<ParticleSystem*> systems;  // main thread only; keeps its capacity
    systems.clear();
    obj->GetComponentsInChildren(systems);
    for (ParticleSystem* ps : systems) {
        ps->Clear();
        ps->Play();
    }
}

void DeactivateEffect(const Ref<GameObject>& effect) {
    if (GameObject* obj = effect.get()) obj->SetActive(false);
}

}  // namespace tr
