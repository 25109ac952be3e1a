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

  private:
    float _Distance = 0;
};

}  // namespace tr
