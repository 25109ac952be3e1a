#pragma once
// The second monster kind, on the first child of its placed object next to the object's
// Obstacle1Controller. Each frame it stands at the track-frame offset
// (30 sin S, |50 sin S| - |50 sin J| - 30, 0) from the track centre at its obstacle's
// distance: it sways 30 to either side while it hops, from 80 below the axis (in the floor)
// to 20 above. Every time more than 2 s have added up it fires "Attack" and calls out
// (Monster2). Once its obstacle is hit it does nothing more: the flight takes it away.
#include "platform/component.h"

namespace tr {

class Animator;
class GameObject;
class Obstacle1Controller;

class Monster2Controller : public ComponentOf<Monster2Controller> {
  public:
    Ref<GameObject> Monster;  // the model; its animator gets the trigger (template)
    float JumpSpeed = 3;      // hop phase speed, radians per second
    Ref<Obstacle1Controller> ObstacleController;
    float JumpAngle = 0;    // hop phase, radians
    float SideAngle = 0;    // sway phase, radians; 1 radian per second
    float AttackTimer = 0;  // seconds since the last attack
    Ref<tr::Animator> Animator;

    void Start() override;
    void Update() override;
    void RemapRefs(const CloneMap& map) override { map.Remap(Monster); }
};

}  // namespace tr
