#pragma once
// Small helpers for laying out merged models from parts: the palette of the course's pieces,
// rows of stripes, rings of spikes and a turn that points a part's +y along a direction.
#include <memory>
#include <vector>

#include "content/shapes.h"

namespace tr::looks {

using Parts = std::vector<shapes::MergePart>;

// The course's palette (see content/README.md): dangers red, orange, purple and steel,
// hazard stripes amber and black.
namespace colour {
inline constexpr Vec4 kRed{0.85f, 0.20f, 0.18f, 1}, kDarkRed{0.45f, 0.09f, 0.08f, 1};
inline constexpr Vec4 kOrange{0.95f, 0.50f, 0.10f, 1}, kAmber{0.90f, 0.62f, 0.08f, 1};
inline constexpr Vec4 kPurple{0.55f, 0.20f, 0.70f, 1}, kLilac{0.85f, 0.55f, 0.95f, 1};
inline constexpr Vec4 kSteel{0.50f, 0.55f, 0.62f, 1}, kDarkSteel{0.24f, 0.27f, 0.32f, 1};
inline constexpr Vec4 kBlack{0.07f, 0.07f, 0.09f, 1}, kWhite{0.95f, 0.95f, 0.92f, 1};
inline constexpr Vec4 kStone{0.56f, 0.50f, 0.43f, 1}, kDarkStone{0.36f, 0.32f, 0.28f, 1};
inline constexpr Vec4 kWood{0.50f, 0.32f, 0.16f, 1}, kDarkWood{0.32f, 0.20f, 0.10f, 1};
inline constexpr Vec4 kLeaves{0.16f, 0.55f, 0.24f, 1}, kDarkLeaves{0.10f, 0.38f, 0.18f, 1};
}  // namespace colour

// Shared unit primitives, low in triangles (details are small on screen).
struct Primitives {
    Primitives();
    std::shared_ptr<Mesh> box, cylinder, cone, sphere, ball;  // ball: a coarse small sphere
};
const Primitives& Prims();

// Euler angles (degrees) that turn +y onto `dir`.
Vec3 Pointing(const Vec3& dir);

// `count` boxes side by side along x from `x0` to `x1`, centred at (y, z), each `height` by
// `depth`, alternating colours `a` and `b`.
void StripesAlongX(Parts& p, float x0, float x1, float y, float z, float height, float depth,
                   int count, const Vec4& a, const Vec4& b);
// The same along y, from `y0` to `y1`, at (x, z), each `width` by `depth`.
void StripesAlongY(Parts& p, float y0, float y1, float x, float z, float width, float depth,
                   int count, const Vec4& a, const Vec4& b);
// `count` cones spread evenly over a sphere round `centre`, their bases at `from` and their
// tips at `to` from it, `base` across.
void SpikeBall(Parts& p, const Vec3& centre, float from, float to, float base, int count,
               const Vec4& colour);

}  // namespace tr::looks
