#include "platform/physics.h"

#include "platform/scene.h"

namespace tr {

void Physics::Step(Scene& /*scene*/) {}

}  // namespace tr
