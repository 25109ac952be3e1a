#include "track/tunnel_generator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/game_object.h"
#include "track/obstacle_generator.h"
#include "track/scenery_generator.h"

namespace tr {

int TunnelGenerator::GetTrackLength(int level) {
    const int blocks = Archon::Instance().GameManager().BonusRound() ? 0 : (level >> 3);
    return std::min(CrossRepeat * (1 + blocks), 4 * CrossRepeat);
}

float TunnelGenerator::GetTrackSpeed(int /*level*/) { return 130.0f; }

const TrackSegment& TunnelGenerator::GetTrackSegment(int which) const {
    assert(which >= 0 && which < static_cast<int>(track_segments.size()));
    return track_segments[static_cast<size_t>(which)];
}

int TunnelGenerator::GetTrackSegmentIndexAtDistance(float distance) const {
    for (int i = static_cast<int>(track_segments.size()) - 1; i >= 0; --i)
        if (track_segments[static_cast<size_t>(i)].Distance <= distance) return i;
    return -1;  // before the start, or not a number
}

float TunnelGenerator::GetTrackSegmentRadiusAtDistance(float distance) const {
    const int i = GetTrackSegmentIndexAtDistance(distance);
    if (i < 0) return track_segments.front().Radius;
    if (i >= static_cast<int>(track_segments.size()) - 1) return track_segments.back().Radius;
    const TrackSegment& a = track_segments[static_cast<size_t>(i)];
    const TrackSegment& b = track_segments[static_cast<size_t>(i) + 1];
    const float t = (distance - a.Distance) / (b.Distance - a.Distance);
    return a.Radius + (b.Radius - a.Radius) * t;
}

std::optional<Vec3> TunnelGenerator::GetTrackSegmentPositionAtDistance(float distance) const {
    const int i = GetTrackSegmentIndexAtDistance(distance);
    if (i < 0) return std::nullopt;
    const TrackSegment& a = track_segments[static_cast<size_t>(i)];
    // Past the last segment's start there is nothing to run towards: stay at its start.
    if (i >= static_cast<int>(track_segments.size()) - 1) return a.Position;
    const TrackSegment& b = track_segments[static_cast<size_t>(i) + 1];
    const float t = (distance - a.Distance) / (b.Distance - a.Distance);
    return a.Position + (b.Position - a.Position) * t;
}

Vec3 TunnelGenerator::GetTrackSegmentRotationAtDistance(float distance) const {
    const int i = std::max(GetTrackSegmentIndexAtDistance(distance), 0);
    const TrackSegment& a = track_segments[static_cast<size_t>(i)];
    if (i >= static_cast<int>(track_segments.size()) - 1) return a.Rotation;
    const TrackSegment& b = track_segments[static_cast<size_t>(i) + 1];
    const float t = (distance - a.Distance) / (b.Distance - a.Distance);
    return a.Rotation + (b.Rotation - a.Rotation) * t;
}

Vec3 TunnelGenerator::GetTrackSegmentStartRotationAtDistance(float distance) const {
    const int i = std::max(GetTrackSegmentIndexAtDistance(distance), 0);
    return track_segments[static_cast<size_t>(i)].Rotation;
}

void TunnelGenerator::GenerateTunnel() {
    constexpr float kStep = 0.19634955f;  // pi / 16, accumulated in single precision
    float angle = 0;
    Vec3 rotation{0, 0, 0};
    for (int i = 0; i < RingCount; ++i) {
        const float radius =
            (i % CrossRepeat < CrossRepeat - 3) ? SegmentRadius : 2 * SegmentRadius;
        TrackSegment& segment = track_segments[static_cast<size_t>(i)];
        segment = TrackSegment{};
        segment.Type = 0;
        segment.Radius = radius;
        GenerateTunnelSection(i, radius, 0, 0, rotation);
        angle += kStep;
        const float w = 45.0f * std::sin(angle);
        segment.Rotation = Vec3(w, w, 0);
        rotation = segment.Rotation;
    }
}

void TunnelGenerator::Generate(int level) {
    Level = level;
    const int t = GetTrackLength(level);
    RingCount = t + 2;
    MaxRunRingCount = t;
    ObstacleGenerator =
        Ref<tr::ObstacleGenerator>(gameObject().GetComponent<tr::ObstacleGenerator>());
    SceneryGenerator = Ref<tr::SceneryGenerator>(gameObject().GetComponent<tr::SceneryGenerator>());

    int nv = 0, nfi = 0;
    CalculateVertexCounts(nv, nfi);
    vertices.assign(static_cast<size_t>(nv), Vec3(0));
    uvs.assign(static_cast<size_t>(nv), Vec2(0));
    indices.assign(static_cast<size_t>(nfi), 0u);
    track_segments.assign(static_cast<size_t>(RingCount), TrackSegment{});
    next_v = next_uv = next_index = next_v_index = 0;

    GenerateTunnel();
    GenerateMesh(level);

    // The only random draws of a level's generation: the course first, then the scenery.
    if (Archon::Instance().GameManager().BonusRound())
        ObstacleGenerator->GenerateBonusObstacles();
    else
        ObstacleGenerator->GenerateObstacles(level);
    SceneryGenerator->Generate(level);
}

void TunnelGenerator::UpdateTrack(float distance) {
    if (tr::ObstacleGenerator* obstacles = ObstacleGenerator.get())
        obstacles->UpdateObjects(distance);
    if (tr::SceneryGenerator* scenery = SceneryGenerator.get()) scenery->UpdateObjects(distance);
}

void TunnelGenerator::RemapRefs(const CloneMap& map) {
    map.Remap(_TunnelLightPrefab);
    map.Remap(ObstacleGenerator);
    map.Remap(SceneryGenerator);
}

}  // namespace tr
