#pragma once
// The third monster kind: a group circling the obstacle's centre, on the first child of its
// placed object next to the object's Obstacle1Controller. Each frame monster i stands at the
// local position (30 sin s, |30 sin s| - |65 sin j|, 30 cos s), with s = SideAngle + i pi and
// j = JumpAngle + i pi / 2: round a circle of radius 30 in its parent's x-z plane, each half
// a turn after the one before, hopping. It calls out (Monster3) about 1 s after its first
// frame and then every 1 to 3 s (drawn). Once its obstacle is hit it does nothing more.
#include <vector>

#include "platform/component.h"

namespace tr {

class GameObject;
class Obstacle1Controller;

class Monster3Controller : public ComponentOf<Monster3Controller> {
  public:
    std::vector<Ref<GameObject>> Monsters;  // the models, each with an animator (template)
    float JumpSpeed = 3;                    // hop phase speed, radians per second
    Ref<Obstacle1Controller> ObstacleController;
    float JumpAngle = 0;   // hop phase of the first monster, radians
    float SideAngle = 0;   // circling phase of the first monster; 1 radian per second
    float SoundTimer = 1;  // seconds until the next call

    void Start() override;
    void Update() override;
    void RemapRefs(const CloneMap& map) override {
        for (Ref<GameObject>& m : Monsters) map.Remap(m);
    }
};

}  // namespace tr
