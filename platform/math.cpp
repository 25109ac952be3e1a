#include "platform/math.h"

#include <cmath>

namespace tr {

Mat3 EulerMatrix(const Vec3& degrees) {
    const float x = degrees.x * kDeg2Rad, y = degrees.y * kDeg2Rad, z = degrees.z * kDeg2Rad;
    const float cx = std::cos(x), sx = std::sin(x);
    const float cy = std::cos(y), sy = std::sin(y);
    const float cz = std::cos(z), sz = std::sin(z);
    // glm is column-major: m[col][row].
    const Mat3 rx(1, 0, 0, 0, cx, sx, 0, -sx, cx);
    const Mat3 ry(cy, 0, -sy, 0, 1, 0, sy, 0, cy);
    const Mat3 rz(cz, sz, 0, -sz, cz, 0, 0, 0, 1);
    return ry * rx * rz;
}

Quat EulerToQuat(const Vec3& degrees) {
    const Quat qy = glm::angleAxis(degrees.y * kDeg2Rad, Vec3(0, 1, 0));
    const Quat qx = glm::angleAxis(degrees.x * kDeg2Rad, Vec3(1, 0, 0));
    const Quat qz = glm::angleAxis(degrees.z * kDeg2Rad, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 MatrixToEuler(const Mat3& m) {
    // For R = Ry Rx Rz: r12 = -sin x, r02 = sin y cos x, r22 = cos y cos x,
    // r10 = cos x sin z, r11 = cos x cos z. (r_rowcol; glm stores m[col][row].)
    const float r12 = m[2][1];
    const float sx = Clamp(-r12, -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return Vec3(x * kRad2Deg, Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg));
}

Vec3 QuatToEuler(const Quat& q) { return MatrixToEuler(glm::mat3_cast(q)); }

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

}  // namespace tr
