#pragma once
// Two doors sliding towards each other and apart, mirrored about x = 0: each frame door 0
// stands at local (25 sin(Angle) - 50, 0, 50) and door 1 at (-25 sin(Angle) + 50, 0, 50), so
// each centre keeps 25 to 75 units from the middle; then the phase grows by 5 dt.
#include <vector>

#include "platform/component.h"

namespace tr {

class GameObject;

class SlammerController : public ComponentOf<SlammerController> {
  public:
    std::vector<Ref<GameObject>> Doors;  // at least two (template)

    void Update() override;
    void RemapRefs(const CloneMap& map) override {
        for (Ref<GameObject>& d : Doors) map.Remap(d);
    }

  private:
    float Angle = 0;
};

}  // namespace tr
