#pragma once
// A level's course as a value: what goes where, drawn from the random generator it is given
// but touching no scene. ObstacleGenerator places a plan; the course command prints one.
//
// An ordinary level gets one slot per segment start: a pattern drawn from the catalogue
// (two draws per visited slot, kind then entry, even where the slot stays empty), a wall
// before each block's cross zone showing half the rings counted so far, cross objects in
// the zone. A bonus level gets obstacle pattern 3 and a random ring pattern side by side at
// every ordinary slot (one draw per slot). The finish line comes last.
#include <array>
#include <vector>

#include "platform/math.h"
#include "track/track_layout.h"

namespace tr {

class Random;

enum class CourseKind { Obstacle, Rings, Wall, Cross, Finish };

struct CoursePlacement {
    CourseKind kind = CourseKind::Obstacle;
    int pattern = 0;  // index into the kind's template list
    int rings = 0;    // a wall's number, a ring pattern's ring count, else 0
    int slot = 0;     // segment index of the distance
    float distance = 0;
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};  // the track's Euler angles the object is turned by
};

// Rings in each ring pattern, by pattern number.
inline constexpr std::array<int, 12> kCoinCounts{3, 4, 4, 4, 4, 4, 3, 4, 4, 4, 5, 8};
// Ring patterns of the bonus course, drawn by position.
inline constexpr std::array<int, 6> kBonusRingSet{0, 1, 3, 8, 9, 10};

// Two draws from `random` per visited slot. Any level index from 0 up to the largest int.
std::vector<CoursePlacement> GenerateCourse(const TrackLayout& track, int level, Random& random);
// One draw from `random` per visited slot.
std::vector<CoursePlacement> GenerateBonusCourse(const TrackLayout& track, Random& random);

}  // namespace tr
