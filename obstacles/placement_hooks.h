#pragma once
// What the obstacles need of a placed course copy, bound into the course generator (which
// knows no obstacle): the distance of its obstacle component, a wall's rings, and the
// release of its looping sound when the streaming lets it go.
namespace tr {

class ObstacleGenerator;

void BindPlacementHooks(ObstacleGenerator& generator);

}  // namespace tr
