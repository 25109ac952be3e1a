/*
 * Builds a level's tunnel, then answers distance queries and streams objects from the result.
 * Generate fixes the segment counts, sizes the buffers, fills chain and surface, and lastly has
 * the course and scenery placed. The distance queries go through a temporary view of
 * track_segments, so the chain must exist first.
 */
#include "track/tunnel_generator.h"

#include <cassert>

#include "platform/game_object.h"
#include "track/obstacle_generator.h"
#include "track/scenery_generator.h"

namespace tr {

float TunnelGenerator::GetTrackSpeed(int /*level*/) { return 130.0f; }

const TrackSegment& TunnelGenerator::GetTrackSegment(int which) const {
    assert(which >= 0 && which < static_cast<int>(track_segments.size()));
    return track_segments[static_cast<size_t>(which)];
}

int TunnelGenerator::GetTrackSegmentIndexAtDistance(float distance) const {
    return Layout().IndexAt(distance);
}

// The radius blends towards the next segment, so widening starts before the cross zone: with a
// base of 50, halfway through segment 28 it is 75.
float TunnelGenerator::GetTrackSegmentRadiusAtDistance(float distance) const {
    return Layout().RadiusAt(distance);
}

std::optional<Vec3> TunnelGenerator::GetTrackSegmentPositionAtDistance(float distance) const {
    return Layout().PositionAt(distance);
}

Vec3 TunnelGenerator::GetTrackSegmentRotationAtDistance(float distance) const {
    return Layout().RotationAt(distance);
}

Vec3 TunnelGenerator::GetTrackSegmentStartRotationAtDistance(float distance) const {
    return Layout().StartRotationAt(distance);
}

void TunnelGenerator::GenerateTunnel() {
    track_segments = BuildTrackChain(RingCount, SegmentRadius);
    for (int i = 0; i < RingCount; ++i) {
        // Each section is turned by the heading of the piece arriving at it.
        const Vec3 rotation = i > 0 ? track_segments[static_cast<size_t>(i) - 1].Rotation : Vec3(0);
        // Ascending order matters: each section appends at the shared cursors, and its triangles
        // index the ring the next section writes.
        GenerateTunnelSection(i, track_segments[static_cast<size_t>(i)].Radius, 0, 0, rotation);
    }
}

void TunnelGenerator::Generate(const LevelParams& level) {
    Level = level.index;
    const int t = GetTrackLength(level);
    // Section t + 1 stands at segment t's position, so the two extra segments carry the surface to
    // the finish: for t = 32, ring 33 stands at 4000 units.
    RingCount = t + 2;
    MaxRunRingCount = t;
    ObstacleGenerator =
        Ref<tr::ObstacleGenerator>(gameObject().GetComponent<tr::ObstacleGenerator>());
    SceneryGenerator = Ref<tr::SceneryGenerator>(gameObject().GetComponent<tr::SceneryGenerator>());

    int nv = 0, nfi = 0;
    // Sections write by index without growing the buffers, so the sizes must follow the new
    // RingCount.
    CalculateVertexCounts(nv, nfi);
    vertices.assign(static_cast<size_t>(nv), Vec3(0));
    uvs.assign(static_cast<size_t>(nv), Vec2(0));
    indices.assign(static_cast<size_t>(nfi), 0u);
    next_v = next_uv = next_index = next_v_index = 0;

    GenerateTunnel();
    GenerateMesh(level.index);

    // The only random draws of a level's generation: the course first, then the scenery.
    if (level.bonus)
        ObstacleGenerator->GenerateBonusObstacles();
    else
        ObstacleGenerator->GenerateObstacles(level.index);
    SceneryGenerator->Generate(level.index);
}

void TunnelGenerator::UpdateTrack(float distance) {
    // Each generator is tested separately, so a missing one does not stop the other.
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
