#pragma once
// The scenery of a level as a value: a pair of buildings at every segment start outside
// each block's last four positions, 120 units left and right of the centre line, their
// models turned a quarter turn to face the track. Drawn after the course from the same
// sequence (two draws per furnished slot, left first); touches no scene.
#include <vector>

#include "platform/math.h"
#include "track/track_layout.h"

namespace tr {

class Random;

struct BuildingPlacement {
    int model = 0;  // index into the building templates
    float distance = 0;
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};  // the track's Euler angles at the distance
    float model_turn = 0;    // the model's turn about the vertical axis, degrees
};

inline constexpr float kSceneryOffset = 120.0f;  // world units from the centre line

// Left then right at each furnished slot, drawn from `random`; `models` templates to choose
// from (at least one).
std::vector<BuildingPlacement> GenerateScenery(const TrackLayout& track, int models,
                                               Random& random);

}  // namespace tr
