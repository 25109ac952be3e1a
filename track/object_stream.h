#pragma once
// The streaming step the course and the scenery share. Around the runner's track distance
// x, a switched-off object recorded at D is switched on while x - behind < D < x + ahead, and
// a switched-on one is destroyed once D < x - destroy_behind (all strict). Nothing is ever
// switched off again; a destroyed object's record stays and is skipped.
#include <functional>
#include <vector>

#include "track/track_obj.h"

namespace tr {

class GameObject;
class Scene;

struct StreamWindow {
    float behind = 0;          // world units behind the runner an object may still come on
    float ahead = 0;           // world units ahead of the runner objects come on
    float destroy_behind = 0;  // world units behind the runner a live object is destroyed
};

// One step over `records`, in list order, for the runner at `distance`; `before_destroy`,
// when given, runs on each object just before it is destroyed. Allocates nothing (a hook that
// captures no more than a pointer is held in place).
void StreamTrackObjects(const std::vector<TrackObj>& records, float distance,
                        const StreamWindow& window, Scene& scene,
                        const std::function<void(GameObject&)>& before_destroy = nullptr);

}  // namespace tr
