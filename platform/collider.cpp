/*
 * Gives colliders their ids, registers live ones with the engine's physics, and tests pairs for
 * contact. World shapes are worked out from the transform on each call, not cached, so they follow
 * the object as it moves. Overlap picks one of three shape tests by the kinds of the pair.
 */
#include "platform/collider.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace tr {
namespace {

std::atomic<uint64_t> g_next_collider_id{1};

// The world matrix's three axes: unit directions and their lengths (the world scale).
void WorldAxes(const Transform& t, Vec3 axis[3], float length[3]) {
    const Mat4& m = t.localToWorld();
    for (int i = 0; i < 3; ++i) {
        const Vec3 col(m[i]);
        length[i] = glm::length(col);
        // An axis scaled to nothing has no direction to normalise, so the matching unit vector
        // stands in and the division by zero is avoided.
        axis[i] = length[i] > 1e-12f ? col / length[i] : Vec3(i == 0, i == 1, i == 2);
    }
}

}  // namespace

Collider::Collider() : id_(g_next_collider_id++) {}
// The copy takes the centre but draws a fresh id, since ids must stay unique.
Collider::Collider(const Collider& o) : Component(o), center(o.center), id_(g_next_collider_id++) {}

void Collider::Awake() {
    // Live colliders only: template components never get Awake.
    engine().physics().Register(*this);
}

WorldSphere SphereCollider::World() const {
    Vec3 axis[3];
    float length[3];
    WorldAxes(transform(), axis, length);
    // A sphere stays a sphere under uneven scale: radius 0.5 at scale (1, 2, 3) becomes 1.5.
    const float scale = std::max({length[0], length[1], length[2]});
    return {transform().TransformPoint(center), radius * scale};
}

WorldBox BoxCollider::World() const {
    WorldBox b;
    float length[3];
    WorldAxes(transform(), b.axis, length);
    b.center = transform().TransformPoint(center);
    // Half extents must not be negative, as the tests use them as clamp limits and reaches; hence
    // the absolute size. An edge of -2 at scale 3 gives 3.
    b.half = Vec3(std::fabs(size.x) * 0.5f * length[0], std::fabs(size.y) * 0.5f * length[1],
                  std::fabs(size.z) * 0.5f * length[2]);
    return b;
}

WorldSphere BoxCollider::Bounds() const {
    const WorldBox b = World();
    // The half diagonal reaches the corners: half extents (3, 4, 0) give radius 5.
    return {b.center, glm::length(b.half)};
}

bool SpheresOverlap(const WorldSphere& a, const WorldSphere& b) {
    const Vec3 d = a.center - b.center;
    const float r = a.radius + b.radius;
    // Comparing squares saves the square root.
    return glm::dot(d, d) <= r * r;
}

bool SphereBoxOverlap(const WorldSphere& s, const WorldBox& b) {
    // Closest point of the box to the sphere's centre.
    const Vec3 d = s.center - b.center;
    Vec3 closest = b.center;
    for (int i = 0; i < 3; ++i) {
        // The offset along each box axis is cut to the box's extent. For a centre inside the box
        // nothing is cut, so the closest point is the centre itself and the distance is about
        // zero.
        const float t = Clamp(glm::dot(d, b.axis[i]), -b.half[i], b.half[i]);
        closest += t * b.axis[i];
    }
    const Vec3 off = s.center - closest;
    return glm::dot(off, off) <= s.radius * s.radius;
}

bool BoxesOverlap(const WorldBox& a, const WorldBox& b) {
    // Separating axis test: the 3 + 3 face axes and the 9 edge cross products.
    constexpr float kEps = 1e-6f;
    float r[3][3], abs_r[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axis[i], b.axis[j]);
            // The cross product of parallel edges is almost zero, leaving both sides of the edge
            // test near zero; the small addition keeps rounding from reporting a gap there.
            abs_r[i][j] = std::fabs(r[i][j]) + kEps;  // near-parallel edges
        }
    const Vec3 d = b.center - a.center;
    // The centre offset is expressed in a's axes, so the tests below need only t and r.
    const float t[3] = {glm::dot(d, a.axis[0]), glm::dot(d, a.axis[1]), glm::dot(d, a.axis[2])};
    for (int i = 0; i < 3; ++i) {
        const float rb =
            b.half[0] * abs_r[i][0] + b.half[1] * abs_r[i][1] + b.half[2] * abs_r[i][2];
        // The boxes are apart on an axis when the centre distance exceeds the sum of their
        // reaches. Two aligned unit cubes reach 0.5 each: 1.1 apart they separate, 1.0 apart they
        // touch and count as overlapping.
        if (std::fabs(t[i]) > a.half[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra =
            a.half[0] * abs_r[0][j] + a.half[1] * abs_r[1][j] + a.half[2] * abs_r[2][j];
        // Turns the offset from a's axes into its component along b's axis j.
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + b.half[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a.half[i1] * abs_r[i2][j] + a.half[i2] * abs_r[i1][j];
            const float rb = b.half[j1] * abs_r[i][j2] + b.half[j2] * abs_r[i][j1];
            // The axis here is a's axis i crossed with b's axis j. In a's frame it has only the
            // components -r[i2][j] on i1 and r[i1][j] on i2, which gives this projection. It is
            // not unit length, but both sides of the comparison scale alike, so no normalising is
            // needed.
            const float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) > ra + rb) return false;
        }
    }
    // None of the 15 axes shows a gap, which for two boxes means they overlap.
    return true;
}

bool Collider::Overlap(const Collider& a, const Collider& b) {
    const bool a_box = a.shape() == Shape::Box, b_box = b.shape() == Shape::Box;
    if (!a_box && !b_box)
        return SpheresOverlap(static_cast<const SphereCollider&>(a).World(),
                              static_cast<const SphereCollider&>(b).World());
    if (a_box && b_box)
        return BoxesOverlap(static_cast<const BoxCollider&>(a).World(),
                            static_cast<const BoxCollider&>(b).World());
    // Exactly one of the two is a box by now, so the pair is sorted by shape and the argument
    // order does not matter.
    const SphereCollider& s = static_cast<const SphereCollider&>(a_box ? b : a);
    const BoxCollider& box = static_cast<const BoxCollider&>(a_box ? a : b);
    return SphereBoxOverlap(s.World(), box.World());
}

}  // namespace tr
