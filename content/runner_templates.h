#pragma once
// The templates the runner copies besides its skins, one builder file each.
#include "platform/game_object.h"
#include "platform/ref.h"

namespace tr {

class Scene;

// One bonus brick of the win sequence: its block, its label and the burst it gives when hit.
Ref<GameObject> BuildBonusBrickTemplate(Scene& scene);
// One ring scattered by a hit.
Ref<GameObject> BuildLostRingTemplate(Scene& scene);

}  // namespace tr
