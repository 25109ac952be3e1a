#pragma once
// The engine's one global random generator.
//
// Algorithm: xorshift128 (Marsaglia), 32-bit words x, y, z, w.
//   Seed(s):  x = s, y = 1812433253 * x + 1, z = 1812433253 * y + 1, w = 1812433253 * z + 1
//   Next():   t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8); return w
// Integer Range(min, max): min + Next() % (max - min) for max > min (max excluded);
//   min when max == min; for max < min the range is mirrored, min - Next() % (min - max).
// Float Range(min, max): t = (Next() & 0x7FFFFF) / 0x7FFFFF, both ends included;
//   result = min * (1 - t) + max * t, so t = 0 gives min and t = 1 gives max exactly.
// Each draw consumes exactly one Next(). Plain integer arithmetic: the same seed gives the
// same sequence on every compiler and platform.
#include <cstdint>

namespace tr {

class Random {
  public:
    static void Seed(int seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static uint32_t Next();

    struct State {
        uint32_t x, y, z, w;
    };
    static State GetState();
    static void SetState(const State& s);
};

}  // namespace tr
