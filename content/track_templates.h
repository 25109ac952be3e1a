#pragma once
// The templates the tunnel's generators place, one builder file per family. Each returns
// template roots (never live); the first child of every course template carries an
// Obstacle1Controller.
#include <vector>

#include "platform/game_object.h"
#include "platform/ref.h"

namespace tr {

class Scene;

using TemplateList = std::vector<Ref<GameObject>>;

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

}  // namespace tr
