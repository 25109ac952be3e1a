#pragma once
// A barrier block that takes a random height, from level 5 (as shown) on sometimes a tilt,
// and from level 7 on bobs.
//
// At first activation: the block's local position becomes (0, 20k - 50, 0) for a drawn
// k in 0 … 2 (-50, -30 or -10); on level index 4 and above a second draw from 0 … 9 gives,
// when 5 or more, a third draw t in -4 … 3 and a tilt of (0, 0, 10 t) degrees.
// Each frame from level index 6 on: the base height grows by 0.4 sin(Angle) (a fixed amount
// per frame, so the bob's height depends on the frame rate: about 24 units at 60 frames a
// second), the block is put there and the phase grows by 2 dt. A frame of time 0 (the game
// paused) is skipped: with the phase frozen the fixed amount would push the block steadily
// one way for as long as the pause lasts.
#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class GameObject;

class Barrier1Controller : public ComponentOf<Barrier1Controller> {
  public:
    Ref<GameObject> Block;  // the moving block (template)

    void Start() override;
    void Update() override;
    void RemapRefs(const CloneMap& map) override { map.Remap(Block); }

    Vec3 GetBasePosition() const { return BasePosition; }

  private:
    Vec3 BasePosition{0, 0, 0};
    float Angle = 0;
};

}  // namespace tr
