#pragma once
// On the tunnel template: a bonus level gets its own tunnel surface (the magenta lanes) and
// a banner of rings over the track's start, so that it reads as a different kind of level
// from its first frame. The game manager sets its bonus flag before it copies the tunnel
// template, and the copy is built right after, so the copy's Awake is the moment to choose.
#include <memory>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/mesh.h"

namespace tr {

class Scene;

class BonusLevelLook : public ComponentOf<BonusLevelLook> {
  public:
    // Set by the template.
    std::shared_ptr<Material> BonusSurface;  // takes the tunnel generator's material 0
    Ref<GameObject> Banner;                  // a child of the tunnel, switched on for bonus levels

    void Awake() override;
    void RemapRefs(const CloneMap& map) override { map.Remap(Banner); }
};

// Puts the component on the tunnel template with its surface and its banner (off).
void AddBonusLevelLook(GameObject& tunnel);

}  // namespace tr
