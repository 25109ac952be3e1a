#pragma once
// The scenery generator on the tunnel object: places the scenery plan (track/scenery_plan.h)
// after the course, from the same seeded sequence; the buildings are created switched off and
// streamed from 125 behind to 1875 ahead of the runner, destroyed once more than 250 behind.
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "track/object_stream.h"
#include "track/scenery_plan.h"
#include "track/track_obj.h"

namespace tr {

class TunnelGenerator;

class SceneryGenerator : public ComponentOf<SceneryGenerator> {
  public:
    using TrackObj = tr::TrackObj;
    using TrackObstacle = tr::TrackObstacle;

    static constexpr float kSideOffset = kSceneryOffset;
    // On from 125 behind to 1875 ahead of the runner, destroyed once more than 250 behind.
    static constexpr StreamWindow kStreamWindow{kSegmentLength, 15 * kSegmentLength,
                                                2 * kSegmentLength};

    // Set by the template (Tunnel is used before the first frame).
    Ref<TunnelGenerator> Tunnel;
    std::vector<Ref<GameObject>> BuildingPrefabs;  // at least one, each with a first child

    // Plans the scenery (the level is not used) and places it.
    void Generate(int level);
    // Copies the buildings of a plan under the tunnel object, switched off, in plan order.
    void PlaceScenery(const std::vector<BuildingPlacement>& plan);
    // One streaming step for the runner's track distance. Allocates nothing.
    void UpdateObjects(float distance);
    const std::vector<TrackObj>& GetTrackObjects() const { return TrackObjects; }

    void Start() override;
    void RemapRefs(const CloneMap& map) override;

  private:
    std::vector<TrackObj> TrackObjects;
};

}  // namespace tr
