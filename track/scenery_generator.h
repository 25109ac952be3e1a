#pragma once
// The scenery generator on the tunnel object: a pair of buildings at every segment start
// outside each block's last four positions, 120 units left and right of the centre line,
// their models turned a quarter turn to face the track. Placed after the course, from the
// same seeded sequence (two draws per furnished slot, left first); created switched off and
// streamed from 125 behind to 1875 ahead of the runner, destroyed once more than 250 behind.
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "track/track_obj.h"

namespace tr {

class TunnelGenerator;

class SceneryGenerator : public ComponentOf<SceneryGenerator> {
  public:
    using TrackObj = tr::TrackObj;
    using TrackObstacle = tr::TrackObstacle;

    static constexpr float kSideOffset = 120.0f;  // world units from the centre line

    // Set by the template (Tunnel is used before the first frame).
    Ref<TunnelGenerator> Tunnel;
    std::vector<Ref<GameObject>> BuildingPrefabs;  // at least one, each with a first child

    void Generate(int level);
    // One streaming step for the runner's track distance. Allocates nothing.
    void UpdateObjects(float distance);
    const std::vector<TrackObj>& GetTrackObjects() const { return TrackObjects; }

    void Start() override;
    void RemapRefs(const CloneMap& map) override;

  private:
    std::vector<TrackObj> TrackObjects;
};

}  // namespace tr
