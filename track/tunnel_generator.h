#pragma once
// The tunnel object's track generator: the level's chain of straight segments, the
// distance queries everything moving along the track asks, and the tunnel surface.
//
// Track distance runs along the centre line from the track's start; segment i starts at
// SegmentLength * i. The weave is the same on every level (pitch and yaw both follow
// 45 * sin(i * pi / 16) degrees, repeating every CrossRepeat segments) and draws nothing
// from the random generator; only the number of segments depends on the level. Every
// CrossRepeat-segment block ends in three segments of twice the radius (the cross zone).
//
// Positions are in the tunnel object's frame, which is the world frame: the tunnel template
// sits at the origin, unrotated and unscaled.
//
// The surface is a trough per section (RingSementCount vertices spanning the lower part
// of the tunnel, the two outer ones pushed six radii out), joined to the next section by a
// strip of quads. Vertex ring k stands at segment k - 1's position, so the visible radius
// at distance d is GetTrackSegmentRadiusAtDistance(d + SegmentLength).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/mesh.h"
#include "track/level.h"
#include "track/level_plan.h"
#include "track/track_layout.h"

namespace tr {

class GameObject;
class Random;
class ObstacleGenerator;
class SceneryGenerator;

class TunnelGenerator : public ComponentOf<TunnelGenerator> {
  public:
    static constexpr float SegmentLength = kSegmentLength;  // world units per segment
    static constexpr int CrossRepeat = kCrossRepeat;        // segments per track block
    static constexpr float kDefaultSegmentRadius = 50;

    // Set by the template.
    std::vector<std::shared_ptr<Material>> Materials;       // entry 0: the tunnel surface
    std::vector<std::shared_ptr<Material>> BrickMaterials;  // the win sequence's bricks
    int RingSementCount = 11;                               // vertices per section
    float SegmentRadius = kDefaultSegmentRadius;            // base radius, world units
    Ref<GameObject> _TunnelLightPrefab;                     // unused
    int RingCount = 100;        // segments in the chain; Generate sets MaxRunRingCount + 2
    int MaxRunRingCount = 100;  // segments the run covers; Generate sets GetTrackLength

    // Segments the run covers: CrossRepeat * (1 + level / 8), at most 4 blocks; one block on
    // a bonus level.
    static int GetTrackLength(const LevelParams& level) { return TrackLength(level); }
    // Runner's top speed, world units per second.
    static float GetTrackSpeed(int level);
    // The finish distance: SegmentLength * MaxRunRingCount.
    float GetMaxDistance() const { return SegmentLength * static_cast<float>(MaxRunRingCount); }

    // Queries; valid after Generate. `which` in 0 .. RingCount - 1.
    const TrackSegment& GetTrackSegment(int which) const;
    // The largest i with segment i's Distance <= distance, or -1 (negative or NaN).
    int GetTrackSegmentIndexAtDistance(float distance) const;
    float GetTrackSegmentRadiusAtDistance(float distance) const;
    // None before the track's start.
    std::optional<Vec3> GetTrackSegmentPositionAtDistance(float distance) const;
    // Euler angles interpolated componentwise between the segment and the next.
    Vec3 GetTrackSegmentRotationAtDistance(float distance) const;
    // The Rotation of the segment the distance falls in, not interpolated.
    Vec3 GetTrackSegmentStartRotationAtDistance(float distance) const;

    // A level's plan for this tunnel's template (its SegmentRadius and the scenery's building
    // models): PlanLevel, drawing from `random` after seeding it with level.seed. Places
    // nothing.
    LevelPlan Plan(const LevelParams& level, Random& random) const;
    // Builds the level a plan describes: the chain and its surface, then the course and the
    // scenery at their planned places, every placed object switched off. Draws nothing from
    // any generator. Once per tunnel object; `plan` comes from Plan on the same template.
    void PlaceLevel(const LevelPlan& plan);
    // Plan with the engine's generator, then PlaceLevel: the generator is left after the
    // plan's last draw.
    void Generate(const LevelParams& level);
    // Called by the runner once per frame with its track distance: streams the placed
    // objects in and out. Allocates nothing.
    void UpdateTrack(float distance);

    // Builds the chain of RingCount segments and its surface sections (PlaceLevel takes the
    // plan's chain instead).
    void GenerateTunnel();
    void CalculateVertexCounts(int& nv, int& nfi) const;
    // One section of the built chain: its vertex ring, texture coordinates, triangles.
    // `z` and `texture` carry nothing.
    void GenerateTunnelSection(int index, float start_rad, float z, int texture,
                               const Vec3& rotation);
    // Hands the buffers to the engine as the mesh "tunnel" with its renderer.
    void GenerateMesh(int level);

    // The chain as Generate left it, with the run's length.
    TrackLayout Layout() const { return TrackLayout(track_segments, MaxRunRingCount); }
    const std::vector<TrackSegment>& Segments() const { return track_segments; }
    // The mesh buffers and their write cursors, as Generate left them.
    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<Vec2>& Uvs() const { return uvs; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    int NextV() const { return next_v; }
    int NextUv() const { return next_uv; }
    int NextIndex() const { return next_index; }
    int NextVIndex() const { return next_v_index; }

    void RemapRefs(const CloneMap& map) override;

  private:
    // The surface's sections for the chain in track_segments.
    void GenerateSections();

    int Level = 0;
    Ref<tr::ObstacleGenerator> ObstacleGenerator;
    Ref<tr::SceneryGenerator> SceneryGenerator;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    int next_v = 0;
    int next_uv = 0;
    int next_index = 0;
    int next_v_index = 0;
    std::vector<TrackSegment> track_segments;
};

}  // namespace tr
