/*
 * Supplies the shared unit meshes and the layout helpers that append coloured parts to a caller's
 * list. Nothing is merged here: the helpers only push parts, so calls can be mixed with parts
 * added by hand.
 */
#include "content/look_parts.h"

#include <cmath>

namespace tr::looks {

Primitives::Primitives()
    : box(shapes::Box()),
      cylinder(shapes::Cylinder(12)),
      cone(shapes::Cone(10)),
      sphere(shapes::Sphere(12, 8)),
      ball(shapes::Sphere(8, 5)) {}

// The meshes are built on the first call and shared by later ones.
const Primitives& Prims() {
    static const Primitives kPrims;
    return kPrims;
}

// Turns about the axis square to both +y and dir, by the angle between them. For dir (1, 0, 0) the
// axis is (0, 0, -1) and the angle 90 degrees. dir must not be zero, since it is normalized.
Vec3 Pointing(const Vec3& dir) {
    const Vec3 up(0, 1, 0), d = glm::normalize(dir);
    const float c = glm::dot(up, d);
    // Near straight up or down the cross product shrinks to nothing and gives no usable axis, so
    // both cases return fixed angles.
    if (c > 0.9999f) return Vec3(0);
    if (c < -0.9999f) return Vec3(180, 0, 0);
    const Vec3 axis = glm::normalize(glm::cross(up, d));
    return QuatToEuler(glm::angleAxis(std::acos(c), axis));
}

void StripesAlongX(Parts& p, float x0, float x1, float y, float z, float height, float depth,
                   int count, const Vec4& a, const Vec4& b) {
    // From -10 to 10 with 6 stripes, each is 3.33 wide and the first centre lies at -8.33.
    const float w = (x1 - x0) / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        p.push_back({Prims().box,
                     {x0 + w * (static_cast<float>(i) + 0.5f), y, z},
                     Vec3(0),
                     {w, height, depth},
                     i % 2 ? b : a});
}

void StripesAlongY(Parts& p, float y0, float y1, float x, float z, float width, float depth,
                   int count, const Vec4& a, const Vec4& b) {
    const float h = (y1 - y0) / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        p.push_back({Prims().box,
                     {x, y0 + h * (static_cast<float>(i) + 0.5f), z},
                     Vec3(0),
                     {width, h, depth},
                     i % 2 ? b : a});
}

void SpikeBall(Parts& p, const Vec3& centre, float from, float to, float base, int count,
               const Vec4& colour) {
    // A Fibonacci spiral: even spacing for any count.
    const float golden = kPi * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        // The half step keeps y off the poles: with 12 spikes it runs from 0.917 down to -0.917.
        const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float r = std::sqrt(1.0f - y * y), a = golden * static_cast<float>(i);
        const Vec3 dir(r * std::cos(a), y, r * std::sin(a));
        const float length = to - from;
        // The cone is placed by its middle: from 0.3 to 0.44 it is 0.14 long and centred 0.37 out.
        p.push_back({Prims().cone,
                     centre + dir * (from + length * 0.5f),
                     Pointing(dir),
                     {base, length, base},
                     colour});
    }
}

}  // namespace tr::looks
