/*
 * Turns a track layout and a random sequence into a list of placements. Both generators walk the
 * same slots, draw at each visited slot before deciding whether it stays empty, and append the
 * finish line last. Adding or dropping a draw would shift the sequence for later slots and for
 * whatever draws from the generator next.
 */
#include "track/course_plan.h"

#include "platform/random.h"
#include "track/track_data.h"

namespace tr {

namespace {

constexpr int R = kCrossRepeat;

// The slot walk both courses share: slot i at segment start d, i = 0 ... n - 3, with the
// track position and segment rotation there.
template <class Slot>
void ForEachSlot(const TrackLayout& track, Slot&& slot) {
    // With n = 10 the last slot visited is 7: adding one segment length then brings d to 8
    // lengths, the limit.
    const int n = track.RunSegments();
    const float limit = kSegmentLength * static_cast<float>(n - 2);
    float d = 0;
    int i = 0;
    while (i < n - 1) {
        const std::optional<Vec3> position = track.PositionAt(d);
        if (!position) break;
        slot(i, d, *position, track.StartRotationAt(d));
        d += kSegmentLength;
        if (d >= limit) break;
        i = i + 1;
    }
}

CoursePlacement At(CourseKind kind, int pattern, int rings, int i, float d, const Vec3& position,
                   const Vec3& rotation) {
    return {kind, pattern, rings, i, d, position, rotation};
}

void AddFinishLine(const TrackLayout& track, std::vector<CoursePlacement>& plan) {
    // The record's slot is the run's segment count, beyond the walk's last slot, n - 3.
    const float d = track.MaxDistance();
    plan.push_back(At(CourseKind::Finish, 0, 0, track.RunSegments(), d,
                      track.PositionAt(d).value_or(Vec3(0)), track.RotationAt(d)));
}

std::vector<CoursePlacement> Begin(const TrackLayout& track) {
    std::vector<CoursePlacement> plan;
    // Two records per slot at most, plus the finish line.
    plan.reserve(2 * static_cast<size_t>(track.RunSegments()) + 1);
    return plan;
}

}  // namespace

std::vector<CoursePlacement> GenerateCourse(const TrackLayout& track, int level, Random& random) {
    // Both lists need at least one entry for the level, because the draws index straight into
    // them.
    const std::vector<const TrackObject*> obstacles = TrackData::GetObstaclesList(0, level);
    const std::vector<const TrackObject*> rings = TrackData::GetRingsList(0, level);
    std::vector<CoursePlacement> plan = Begin(track);
    // Running total for the whole run, not reset at a wall, so a later wall never shows a smaller
    // number.
    int coins = 0;
    ForEachSlot(track, [&](int i, float d, const Vec3& position, const Vec3& rotation) {
        int kind = random.Range(0, 2);  // 0: obstacle pattern, 1: ring pattern
        int p;
        if (kind == 1) {
            const int e = random.Range(0, static_cast<int>(rings.size()));
            p = rings[static_cast<size_t>(e)]->Prefab;
        } else {
            const int e = random.Range(0, static_cast<int>(obstacles.size()));
            p = obstacles[static_cast<size_t>(e)]->Prefab;
        }
        CourseKind what = kind == 1 ? CourseKind::Rings : CourseKind::Obstacle;

        const int m = i % R;
        if (m > R - 5) {
            if (m == R - 3 || m == R - 2) {
                p = 0;  // kind keeps its draw: it still counts rings
                what = CourseKind::Cross;
            } else {
                // Kind has to drop to 0 together with p = -1, or a ring draw would index
                // kCoinCounts with -1 below.
                kind = 0;
                p = -1;
            }
        }

        // The first three slots and each block's first position stay empty, though their draws are
        // already made.
        if (i >= 3 && m != 0) {
            const bool wall = m == R - 5;
            if (wall) {
                p = 0;
                what = CourseKind::Wall;
            } else if (kind == 1) {
                // A cross slot that drew rings comes here too, with p = 0, and adds 3 to the
                // total.
                coins += kCoinCounts[static_cast<size_t>(p)];
            }
            if (p >= 0) {
                int count = 0;
                if (what == CourseKind::Rings) count = kCoinCounts[static_cast<size_t>(p)];
                // Rounded down: 7 rings counted so far give a wall of 3.
                if (wall) count = static_cast<int>(static_cast<float>(coins) * 0.5f);
                plan.push_back(At(what, p, count, i, d, position, rotation));
            }
        }
    });
    AddFinishLine(track, plan);
    return plan;
}

std::vector<CoursePlacement> GenerateBonusCourse(const TrackLayout& track, Random& random) {
    std::vector<CoursePlacement> plan = Begin(track);
    ForEachSlot(track, [&](int i, float d, const Vec3& position, const Vec3& rotation) {
        // Draw 5, for example, picks pattern 10, which has 5 rings.
        const int q = kBonusRingSet[static_cast<size_t>(random.Range(0, 6))];
        const int m = i % R;
        // Position R - 5, the wall's place in an ordinary course, is filled like the others here.
        if (i >= 3 && m > 0 && m <= R - 5) {
            plan.push_back(At(CourseKind::Obstacle, 3, 0, i, d, position, rotation));
            plan.push_back(At(CourseKind::Rings, q, kCoinCounts[static_cast<size_t>(q)], i, d,
                              position, rotation));
        }
    });
    AddFinishLine(track, plan);
    return plan;
}

}  // namespace tr
