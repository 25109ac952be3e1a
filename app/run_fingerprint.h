#pragma once
// One number for the state of the game after a frame: the random generator, the clocks, the
// runner, the progress and which screens are up. A recording writes it after every frame and
// its replay compares, so a replay that goes differently says in which frame it parted.
#include <cstdint>

namespace tr {

class Engine;

uint64_t RunFingerprint(Engine& engine);

}  // namespace tr
