/*
 * Builds the chain, then seeds the generator and draws course and scenery from that one sequence.
 */
#include "track/level_plan.h"

#include "platform/random.h"

namespace tr {

LevelPlan PlanLevel(const LevelParams& level, int building_models, float segment_radius,
                    Random& random) {
    LevelPlan plan;
    plan.level = level;
    plan.run_segments = TrackLength(level);
    plan.chain = BuildTrackChain(plan.run_segments + 2, segment_radius);
    random.Seed(level.seed);
    const TrackLayout track = plan.Layout();
    plan.course = level.bonus ? GenerateBonusCourse(track, random)
                              : GenerateCourse(track, level.index, random);
    // Has to follow the course: swapping the two would change what both of them draw.
    plan.scenery = GenerateScenery(track, building_models, random);
    return plan;
}

}  // namespace tr
