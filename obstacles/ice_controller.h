#pragma once
// Falling ice: each frame every node of Particles, in order, falls by Speed x dt (100 units a
// second by default); one that has dropped below local height -50 starts again at
// (a, 100, b), with a and then b drawn from -50 … 49.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class GameObject;

class IceController : public ComponentOf<IceController> {
  public:
    std::vector<Ref<GameObject>> Particles;  // the falling pieces (template)

    void Update() override;
    void RemapRefs(const CloneMap& map) override {
        for (Ref<GameObject>& p : Particles) map.Remap(p);
    }

  private:
    Vec3 Speed{0, -100, 0};  // world units per second
};

}  // namespace tr
