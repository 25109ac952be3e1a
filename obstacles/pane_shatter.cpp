#include "obstacles/pane_shatter.h"

#include "platform/game_object.h"
#include "platform/mesh.h"
#include "platform/particle_system.h"
#include "runner/player_controller.h"

namespace tr {

void PaneShatter::OnTriggerEnter(GameObject& other) {
    if (broken_) return;
    const PlayerController* runner = other.GetComponent<PlayerController>();
    // The runner's rule for a free smash: in a level, in the air, its dash spent.
    if (!runner || runner->InMenu || runner->GetJumpTime() <= 0 || runner->GetAllowDash()) return;
    broken_ = true;
    if (MeshRenderer* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->enabled = false;
    if (ParticleSystem* shards = Shards.get()) {
        shards->gameObject().SetActive(true);
        shards->Clear();
        shards->Play();
    }
}

void PaneShatter::RemapRefs(const CloneMap& map) { map.Remap(Shards); }

}  // namespace tr
