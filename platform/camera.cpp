/*
 * Turns a camera's settings and its object's pose into view and projection matrices, and maps
 * points between the world and pixels. The vertical angle, worked out for the current aspect,
 * feeds the lens shift, the projection and both point conversions, which is what keeps them in
 * agreement.
 */
#include "platform/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace tr {

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // The object's scale is left out; it would otherwise scale view-space distances too.
    const Mat4 world = TRS(t.position(), t.rotation(), Vec3(1));
    return glm::inverse(world);
}

float Camera::VerticalFieldOfView() const {
    if (horizontalFieldOfView <= 0) return fieldOfView;
    const float tan_h = std::tan(glm::radians(horizontalFieldOfView) * 0.5f);
    const float v = glm::degrees(2.0f * std::atan(tan_h / aspect()));
    // At 720 x 1280 a held 60 degrees gives about 91.5 vertically. The inner max keeps the bounds
    // in order, which std::clamp requires.
    return std::clamp(v, fieldOfView, std::max(fieldOfView, maxFieldOfView));
}

Vec2 Camera::LensShiftNdc() const {
    const float tan_v = std::tan(glm::radians(VerticalFieldOfView()) * 0.5f);
    return Vec2(lensShift.x / (tan_v * aspect()), lensShift.y / tan_v);
}

Mat4 Camera::ProjectionMatrix() const {
    // Left-handed perspective: camera-space +z goes into the screen. The lens shift slides
    // the picture over the image plane: ndc' = ndc + shift.
    Mat4 p =
        glm::perspectiveLH_NO(glm::radians(VerticalFieldOfView()), aspect(), nearClip, farClip);
    const Vec2 shift = LensShiftNdc();
    // Column 2 is multiplied by view z, which is also clip w, so the divide leaves the same shift
    // at every depth.
    p[2][0] += shift.x;
    p[2][1] += shift.y;
    return p;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has w near 0 and cannot be divided; it gets pixel (0, 0).
    if (std::abs(clip.w) < 1e-6f) return Vec3(0, 0, view.z);
    const Vec3 ndc = Vec3(clip) / clip.w;
    return Vec3((ndc.x * 0.5f + 0.5f) * pixelWidth, (ndc.y * 0.5f + 0.5f) * pixelHeight, view.z);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    // A point `screen.z` units in front of the camera, under the pixel (x, y).
    const Vec2 shift = LensShiftNdc();
    const float ndc_x = screen.x / pixelWidth * 2 - 1 - shift.x;
    const float ndc_y = screen.y / pixelHeight * 2 - 1 - shift.y;
    const float tan_half = std::tan(glm::radians(VerticalFieldOfView()) * 0.5f);
    const Vec3 view(ndc_x * tan_half * aspect() * screen.z, ndc_y * tan_half * screen.z, screen.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Camera* Camera::Main(const Scene& scene) {
    return scene.FindObjectOfTypeIf<Camera>([](const Camera& c) { return c.isMain && c.enabled; });
}

}  // namespace tr
