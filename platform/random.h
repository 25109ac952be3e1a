#pragma once
// A seeded random generator, and the engine's one global instance.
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
//
// A generator is a plain value. Plans take the one they draw from as a `Random&`, so the
// draws a plan makes are visible in its signature; components that draw when they come to
// life (spins, tilts, monster angles) use Random::Global(), the engine's one generator,
// which the game manager seeds at each level start. Main thread only.
#include <cstdint>

namespace tr {

class Random {
  public:
    struct State {
        uint32_t x, y, z, w;
    };

    // Unseeded, a generator stands where Seed(0) puts it.
    Random() = default;
    explicit Random(int seed) { Seed(seed); }

    // The engine's one generator.
    static Random& Global();

    void Seed(int seed);
    int Range(int min, int max);
    float Range(float min, float max);
    uint32_t Next();

    State GetState() const { return state_; }
    void SetState(const State& s) { state_ = s; }

  private:
    State state_ = {0, 1, 1812433254u, 1812433253u * 1812433254u + 1u};  // Seed(0)
};

}  // namespace tr
