#pragma once
// A ring scattered by a hit: leaves upwards with a random horizontal velocity, falls under
// gravity and disappears after two seconds. Its model spins as it flies and blinks out in
// its last half second.
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"

namespace tr {

class LostRingController : public ComponentOf<LostRingController> {
  public:
    Ref<GameObject> Model;  // set by the template; optional

    Vec3 GetVelocity() const { return Velocity; }
    float GetTimer() const { return Timer; }

    // Draws the scatter velocity: two float draws from the game's generator, x then z.
    void Start() override;
    void Update() override;
    void RemapRefs(const CloneMap& map) override { map.Remap(Model); }

  private:
    Vec3 Velocity{0, 0, 0};    // world units per second
    float Timer = 2;           // seconds of life left
    Vec3 Gravity{0, -100, 0};  // world units per second squared
    float VScale = 100;        // speed scale of the scatter
};

}  // namespace tr
