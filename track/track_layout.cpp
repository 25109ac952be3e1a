#include "track/track_layout.h"

#include <algorithm>
#include <cmath>

namespace tr {

int TrackLength(const LevelParams& level) {
    // Capped before multiplying: any index up to the largest int gives the longest run.
    const int blocks = level.bonus ? 0 : std::min(level.index >> 3, kMaxBlocks - 1);
    return kCrossRepeat * (1 + blocks);
}

std::vector<TrackSegment> BuildTrackChain(int ring_count, float segment_radius) {
    constexpr float kStep = 0.19634955f;  // pi / 16, accumulated in single precision
    std::vector<TrackSegment> chain(static_cast<size_t>(std::max(ring_count, 0)));
    float angle = 0;
    Vec3 rotation{0, 0, 0};  // the heading of the piece arriving at segment i
    for (size_t i = 0; i < chain.size(); ++i) {
        TrackSegment& segment = chain[i];
        const bool cross = static_cast<int>(i) % kCrossRepeat >= kCrossRepeat - 3;
        segment.Radius = cross ? 2 * segment_radius : segment_radius;
        segment.Position =
            i == 0 ? Vec3(0)
                   : chain[i - 1].Position + EulerMatrix(rotation) * Vec3(0, 0, kSegmentLength);
        segment.Distance = kSegmentLength * static_cast<float>(i);
        angle += kStep;
        const float w = 45.0f * std::sin(angle);
        segment.Rotation = Vec3(w, w, 0);
        rotation = segment.Rotation;
    }
    return chain;
}

int TrackLayout::IndexAt(float distance) const {
    for (int i = SegmentCount() - 1; i >= 0; --i)
        if (segments_[static_cast<size_t>(i)].Distance <= distance) return i;
    return -1;  // before the start, or not a number
}

TrackLayout::Span TrackLayout::SpanAt(int i, float distance) const {
    const TrackSegment& a = segments_[static_cast<size_t>(i)];
    if (i >= SegmentCount() - 1) return {&a, nullptr, 0};
    const TrackSegment& b = segments_[static_cast<size_t>(i) + 1];
    return {&a, &b, (distance - a.Distance) / (b.Distance - a.Distance)};
}

float TrackLayout::RadiusAt(float distance) const {
    const int i = IndexAt(distance);
    if (i < 0) return segments_.front().Radius;
    return SpanAt(i, distance).Mix(&TrackSegment::Radius);
}

std::optional<Vec3> TrackLayout::PositionAt(float distance) const {
    const int i = IndexAt(distance);
    if (i < 0) return std::nullopt;
    // Past the last segment's start there is nothing to run towards: stay at its start.
    return SpanAt(i, distance).Mix(&TrackSegment::Position);
}

Vec3 TrackLayout::RotationAt(float distance) const {
    return SpanAt(std::max(IndexAt(distance), 0), distance).Mix(&TrackSegment::Rotation);
}

Vec3 TrackLayout::StartRotationAt(float distance) const {
    return segments_[static_cast<size_t>(std::max(IndexAt(distance), 0))].Rotation;
}

}  // namespace tr
