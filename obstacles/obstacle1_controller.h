#pragma once
// The track-bound component on the first child of every placed course object (obstacle
// and ring patterns, cross objects, walls): it carries the object's track distance.
#include "platform/component.h"

namespace tr {

class Obstacle1Controller : public ComponentOf<Obstacle1Controller> {
  public:
    // Track distance, world units; written by the course generator right after placement.
    float Distance() const { return _Distance; }
    void SetDistance(float distance) { _Distance = distance; }
    // Set once the runner has hit the object: from then on it flies away (only "greater
    // than 0" is ever tested, nothing lowers it).
    float FlyingUp = 0;
    void FlyUp() { FlyingUp = 0.1f; }

  private:
    float _Distance = 0;
};

}  // namespace tr
