/*
 * Turns a level plan into the tunnel, its course and its scenery, and answers distance queries on
 * the chain. Random draws belong to planning; placing stores the plan's chain, fills the mesh
 * buffers section by section, then hands on the course and scenery. Each distance query takes a
 * fresh TrackLayout view, so it sees the chain stored last.
 */
#include "track/tunnel_generator.h"

#include <cassert>

#include "platform/game_object.h"
#include "platform/random.h"
#include "track/obstacle_generator.h"
#include "track/scenery_generator.h"

namespace tr {

float TunnelGenerator::GetTrackSpeed(int /*level*/) { return 130.0f; }

// The -1 that GetTrackSegmentIndexAtDistance gives before the start is out of range here, so
// callers must rule it out first.
const TrackSegment& TunnelGenerator::GetTrackSegment(int which) const {
    assert(which >= 0 && which < static_cast<int>(track_segments.size()));
    return track_segments[static_cast<size_t>(which)];
}

int TunnelGenerator::GetTrackSegmentIndexAtDistance(float distance) const {
    return Layout().IndexAt(distance);
}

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
    GenerateSections();
}

void TunnelGenerator::GenerateSections() {
    // Ascending order matters, as the sections share write cursors. Section 0 writes its ring once
    // and later ones twice, so with 11 vertices strip 0 joins 0-10 to 11-21 and strip 1 joins
    // 22-32 to 33-43.
    for (int i = 0; i < RingCount; ++i) {
        // Each section is turned by the heading of the piece arriving at it.
        const Vec3 rotation = i > 0 ? track_segments[static_cast<size_t>(i) - 1].Rotation : Vec3(0);
        GenerateTunnelSection(i, track_segments[static_cast<size_t>(i)].Radius, 0, 0, rotation);
    }
}

LevelPlan TunnelGenerator::Plan(const LevelParams& level, Random& random) const {
    // Looked up on the object because the SceneryGenerator member is filled only in PlaceLevel.
    const tr::SceneryGenerator* scenery = gameObject().GetComponent<tr::SceneryGenerator>();
    assert(scenery && "the tunnel template carries a SceneryGenerator");
    return PlanLevel(level, static_cast<int>(scenery->BuildingPrefabs.size()), SegmentRadius,
                     random);
}

void TunnelGenerator::PlaceLevel(const LevelPlan& plan) {
    assert(plan.chain.size() == static_cast<size_t>(plan.run_segments) + 2 &&
           "a plan's chain runs two segments past the finish");
    Level = plan.level.index;
    RingCount = static_cast<int>(plan.chain.size());
    MaxRunRingCount = plan.run_segments;
    ObstacleGenerator =
        Ref<tr::ObstacleGenerator>(gameObject().GetComponent<tr::ObstacleGenerator>());
    SceneryGenerator = Ref<tr::SceneryGenerator>(gameObject().GetComponent<tr::SceneryGenerator>());

    int nv = 0, nfi = 0;
    // Needs the new RingCount. A 64-segment run has 66 rings, at 11 vertices each 1452 vertices
    // and 3960 indices. The first ring has no copy and the last no strip, so 11 vertices and 60
    // indices at the tail stay zero, forming empty triangles.
    CalculateVertexCounts(nv, nfi);
    vertices.assign(static_cast<size_t>(nv), Vec3(0));
    uvs.assign(static_cast<size_t>(nv), Vec2(0));
    indices.assign(static_cast<size_t>(nfi), 0u);
    next_v = next_uv = next_index = next_v_index = 0;

    track_segments = plan.chain;
    GenerateSections();
    GenerateMesh(plan.level.index);

    ObstacleGenerator->PlaceCourse(plan.course);
    SceneryGenerator->PlaceScenery(plan.scenery);
}

void TunnelGenerator::Generate(const LevelParams& level) {
    PlaceLevel(Plan(level, Random::Global()));
}

// Skips a generator whose handle is empty, as both are before PlaceLevel.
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
