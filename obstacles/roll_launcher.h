#pragma once
// Sets a RollController going at first activation: the roller on the same object gets the
// track distance of the pattern it belongs to (the Obstacle1Controller on the first child of
// its nearest ancestor that has one there) plus Ahead, and the launcher's angle and speed.
// Nothing else in the game sets a roller's values; this is how the course's rollers get theirs.
#include "platform/component.h"

namespace tr {

class RollLauncher : public ComponentOf<RollLauncher> {
  public:
    float Ahead = 0;       // world units past the pattern's distance
    float Angle = 0;       // radians round the tunnel axis, 0 at the bottom
    float RollSpeed = 10;  // world units per second

    void Start() override;
};

}  // namespace tr
