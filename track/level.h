#pragma once
// What a level is before anything is built: its index, whether it is a bonus level and the
// seed its course is drawn from. Levels are counted from 0 inside the game and shown to the
// player from 1; the two functions below are the only places that convert.
#include <cstdint>

namespace tr {

struct LevelParams {
    int index = 0;       // 0-based
    bool bonus = false;  // the bonus course, one block long
    int seed = 0;        // the random generator's seed for the level's draws
};

// The level number a player types or reads, back to the index. Callers check the range.
constexpr int LevelIndexFromShown(int shown) { return shown - 1; }
// The number shown for an index; wide enough for the largest index.
constexpr int64_t ShownLevel(int index) { return static_cast<int64_t>(index) + 1; }

}  // namespace tr
