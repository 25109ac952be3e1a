#pragma once
// Props that take a random pose at first activation and then stand still.
//   Block1Controller  tilts its object by r degrees about local z through the Obstacle1Controller
//                     on the same object: r drawn from -Range … Range (floats), then, with a
//                     Step, cut towards zero to a multiple of it.
//   Tree1Controller   the same with a whole number drawn from -15 … 14.
//   Boulder1Controller turns its own object about local z by a whole number from -60 … 59.
// On a pattern's first child a tilt about local z turns the whole pattern round the tunnel axis.
#include "platform/component.h"

namespace tr {

class Block1Controller : public ComponentOf<Block1Controller> {
  public:
    float Range = 25;  // largest tilt, degrees
    float Step = 0;    // tilt step, degrees; 0: no steps

    void Start() override;
};

class Tree1Controller : public ComponentOf<Tree1Controller> {
  public:
    void Start() override;
};

class Boulder1Controller : public ComponentOf<Boulder1Controller> {
  public:
    void Start() override;
};

}  // namespace tr
