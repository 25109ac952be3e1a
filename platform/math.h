#pragma once
// Vectors, rotations and matrices for the game.
//
// Frame: left-handed, y up, z forward. Euler angles (x, y, z) are in degrees and
// mean R = Ry(y) * Rx(x) * Rz(z) applied to column vectors: z first, then x, then y.
// Reading Euler angles back gives x in [-90, 90] and y, z in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace tr {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.1415927f;
inline constexpr float kRad2Deg = 57.29578f;
inline constexpr float kDeg2Rad = kPi / 180.0f;

// Rotation matrix of Euler angles in degrees, R = Ry * Rx * Rz.
Mat3 EulerMatrix(const Vec3& degrees);
Quat EulerToQuat(const Vec3& degrees);
// x in [-90, 90], y and z in [0, 360).
Vec3 QuatToEuler(const Quat& q);
Vec3 MatrixToEuler(const Mat3& m);

// Rotates v by the Euler angles (degrees).
inline Vec3 RotateByEuler(const Vec3& degrees, const Vec3& v) { return EulerMatrix(degrees) * v; }

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// a + b, stopping at the int's limits instead of wrapping round (a ring balance).
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace tr
