#pragma once
// The first monster kind, on the first child of its placed object next to the object's
// Obstacle1Controller. Each frame it stands on the circle of radius 45 around the track
// centre at its obstacle's distance, sin(Angle) radians from the bottom, so it sways between
// about 57 degrees left and right (Angle grows 1.5 radians a second: a sway every 4.19 s),
// and it fires "Jump" on its model every time more than 2 s have added up. It ignores being
// hit: its placement undoes the flight every frame.
#include "platform/component.h"

namespace tr {

class Animator;
class GameObject;
class Obstacle1Controller;

class MonsterController : public ComponentOf<MonsterController> {
  public:
    static constexpr float kRadius = 45.0f;  // sway circle, world units from the axis

    Ref<GameObject> Monster;  // the model; its animator gets the triggers (template)
    float JumpSpeed = 3;      // phase speed, radians per second
    float Angle = 0;          // sway phase, radians; drawn at first activation
    Ref<Obstacle1Controller> ObstacleController;
    float AttackTimer = 0;  // seconds since the last trigger
    Ref<tr::Animator> Animator;

    void Start() override;
    void Update() override;
    void RemapRefs(const CloneMap& map) override { map.Remap(Monster); }
};

}  // namespace tr
