#pragma once
// The templates the tunnel's generators place, one builder file per family. Each returns
// template roots (never live); the first child of every course template carries an
// Obstacle1Controller.
#include <cmath>
#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tr {

class Scene;

using TemplateList = std::vector<Ref<GameObject>>;

// Course templates are placed at a segment start in the track's frame. A point at wall angle
// `theta` (degrees, 0 at the bottom, positive towards +x), `h` from the axis and `z` along
// the track; turning a part by (0, 0, theta) makes its local +y point at the axis.
inline Vec3 OnWall(float theta, float h, float z) {
    const float a = theta * kDeg2Rad;
    return Vec3(h * std::sin(a), -h * std::cos(a), z);
}
// Height of the tunnel floor above which parts stand (the trough's chords dip below 50).
inline constexpr float kFloor = 49.0f;

// 25 obstacle patterns, by pattern number.
TemplateList BuildObstaclePatterns(Scene& scene);
// 12 ring patterns, by pattern number; pattern k holds exactly coin_counts[k] rings.
TemplateList BuildRingPatterns(Scene& scene);
// The wall (its first child carries the WallController), the cross object, the finish line.
Ref<GameObject> BuildWallTemplate(Scene& scene);
Ref<GameObject> BuildCrossObjectTemplate(Scene& scene);
Ref<GameObject> BuildFinishLineTemplate(Scene& scene);
// The buildings beside the track; each has its model as first child.
TemplateList BuildBuildingTemplates(Scene& scene);
// How many BuildBuildingTemplates makes, without making them.
int BuildingTemplateCount();

}  // namespace tr
