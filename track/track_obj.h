#pragma once
// Records shared by the course and scenery generators.
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tr {

// One placed object: the track distance it was placed at and its root, which the streaming
// may destroy (the handle then tests as none).
struct TrackObj {
    float Distance = 0;
    Ref<GameObject> Object;
};

// A parametric obstacle description both generators declare; nothing creates one yet.
struct TrackObstacle {
    TrackObstacle(int prefab_, int count_, int space_, int angle_, int turn_, const Vec3& speed_)
        : prefab(prefab_),
          count(count_),
          space(space_),
          angle(angle_),
          turn(turn_),
          speed(speed_) {}
    int prefab, count, space, angle, turn;
    Vec3 speed;
};

}  // namespace tr
