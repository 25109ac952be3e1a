/*
 * Stores a wall's ring cost and, given a label, displays it.
 */
#include "obstacles/wall_controller.h"

#include <string>

namespace tr {

void WallController::SetRings(int rings) {
    Rings = rings;
    if (TextLabel* label = Text.get()) label->text = std::to_string(rings);
}

}  // namespace tr
