/*
 * Walks the segment starts and, at each furnished slot, draws two models and sets them on either
 * side of the centre line.
 */
#include "track/scenery_plan.h"

#include "platform/random.h"

namespace tr {

std::vector<BuildingPlacement> GenerateScenery(const TrackLayout& track, int models,
                                               Random& random) {
    constexpr int R = kCrossRepeat;
    std::vector<BuildingPlacement> plan;
    plan.reserve(2 * static_cast<size_t>(track.SegmentCount()));
    float d = 0;
    for (int i = 0; i < track.SegmentCount() - 1; ++i, d += kSegmentLength) {
        const std::optional<Vec3> position = track.PositionAt(d);
        if (!position) break;
        const Vec3 rotation = track.RotationAt(d);
        // Leaves before the draws, so a skipped slot uses none; the loop header still advances d
        // along with i.
        if (i % R >= R - 4) continue;  // no buildings beside the wall and the cross zone

        const int a = random.Range(0, models);
        const int b = random.Range(0, models);
        const Mat3 m = EulerMatrix(rotation);
        // The matrix turns the sideways offset with the track, keeping it square to the heading.
        plan.push_back({a, d, *position + m * Vec3(-kSceneryOffset, 0, 0), rotation, -90});
        plan.push_back({b, d, *position + m * Vec3(kSceneryOffset, 0, 0), rotation, 90});
    }
    return plan;
}

}  // namespace tr
