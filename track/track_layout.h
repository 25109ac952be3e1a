#pragma once
// A level's segment chain as a value, and the distance queries on it.
//
// The weave is the same on every level (pitch and yaw both follow 45 * sin(i * pi / 16)
// degrees, repeating every kCrossRepeat segments) and draws nothing from the random
// generator; only the number of segments depends on the level.
#include <optional>
#include <span>
#include <vector>

#include "platform/math.h"
#include "track/level.h"

namespace tr {

// One straight piece of the track.
struct TrackSegment {
    int Type = 0;            // always 0
    Vec3 Position{0, 0, 0};  // centre-line point at Distance
    Vec3 Rotation{0, 0, 0};  // Euler degrees of the piece to the next segment's Position
    float Radius = 0;        // tunnel radius, world units
    float Distance = 0;      // track distance of the start: index * kSegmentLength
};

inline constexpr float kSegmentLength = 125.0f;  // world units per segment
inline constexpr int kCrossRepeat = 32;          // segments per track block
inline constexpr int kMaxBlocks = 4;             // the longest run

// Segments the run covers: kCrossRepeat * (1 + index / 8), at most kMaxBlocks blocks; one
// block on a bonus level.
int TrackLength(const LevelParams& level);

// The chain of `ring_count` segments: radius `segment_radius`, twice that in the last three
// positions of each block.
std::vector<TrackSegment> BuildTrackChain(int ring_count, float segment_radius);

// Read-only view of a chain and the length of the run on it.
class TrackLayout {
  public:
    TrackLayout(std::span<const TrackSegment> segments, int run_segments)
        : segments_(segments), run_segments_(run_segments) {}

    int RunSegments() const { return run_segments_; }
    int SegmentCount() const { return static_cast<int>(segments_.size()); }
    float MaxDistance() const { return kSegmentLength * static_cast<float>(run_segments_); }

    // The largest i with segment i's Distance <= distance, or -1 (negative or NaN).
    int IndexAt(float distance) const;
    float RadiusAt(float distance) const;
    // None before the track's start.
    std::optional<Vec3> PositionAt(float distance) const;
    // Euler angles interpolated componentwise between the segment and the next.
    Vec3 RotationAt(float distance) const;
    // The Rotation of the segment the distance falls in, not interpolated.
    Vec3 StartRotationAt(float distance) const;

  private:
    // Where a distance falls: segment a, the next one (none past the last segment's start)
    // and the fraction t of the way from a to it.
    struct Span {
        const TrackSegment* a;
        const TrackSegment* b;
        float t;
        template <class T>
        T Mix(T TrackSegment::*field) const {
            return b ? a->*field + (b->*field - a->*field) * t : a->*field;
        }
    };
    Span SpanAt(int i, float distance) const;

    std::span<const TrackSegment> segments_;
    int run_segments_;
};

}  // namespace tr
