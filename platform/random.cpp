/*
 * Steps a four-word state to make raw 32-bit draws and maps them onto ranges, so adding or
 * reordering calls shifts the results that follow.
 */
#include "platform/random.h"

namespace tr {

Random& Random::Global() {
    static Random global;
    return global;
}

void Random::Seed(int seed) {
    const uint32_t x = static_cast<uint32_t>(seed);
    // Seed 0 gives 1 here, so the state is never all zero, where Next would return 0 forever.
    const uint32_t y = 1812433253u * x + 1u;
    const uint32_t z = 1812433253u * y + 1u;
    const uint32_t w = 1812433253u * z + 1u;
    state_ = {x, y, z, w};
}

uint32_t Random::Next() {
    State& s = state_;
    const uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int min, int max) {
    // Drawn before the comparison, so an empty range advances the state too.
    const uint32_t r = Next();
    if (max > min) {
        // Widened before subtracting, as the span can reach 4294967295, which overflows an int.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(r % span));
    }
    if (max < min) {
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(min) - max);
        // Range(5, 2) has span 3 and gives 5, 4 or 3.
        return static_cast<int>(min - static_cast<int64_t>(r % span));
    }
    return min;
}

float Random::Range(float min, float max) {
    // 23 bits convert to float without rounding.
    const float t = static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFF);
    return min * (1.0f - t) + max * t;
}

}  // namespace tr
