#pragma once
// Everything a level start generates, as values: the chain, the course and the scenery,
// drawn in the order the tunnel object draws them. No scene, no templates.
#include <vector>

#include "track/course_plan.h"
#include "track/level.h"
#include "track/scenery_plan.h"
#include "track/track_layout.h"

namespace tr {

class Random;

struct LevelPlan {
    LevelParams level;
    int run_segments = 0;
    std::vector<TrackSegment> chain;
    std::vector<CoursePlacement> course;  // finish line last
    std::vector<BuildingPlacement> scenery;

    TrackLayout Layout() const { return TrackLayout(chain, run_segments); }
};

// Seeds `random` with level.seed, then plans as a level start does, leaving `random` after
// the plan's last draw; the scenery chooses among `building_models` templates.
// `segment_radius` is the tunnel's base radius (it sets only the segments' Radius).
LevelPlan PlanLevel(const LevelParams& level, int building_models, float segment_radius,
                    Random& random);

}  // namespace tr
