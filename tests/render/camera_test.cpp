// The camera's projection for the screen's shape, and its conversions between the world and
// the screen (the HUD's flying icon).
#include "platform/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"

namespace tr {
namespace {

TEST(CameraConversions, ScreenPointsAndWorldPointsRoundTrip) {
    Engine engine;
    GameObject& obj = engine.scene().CreateObject("Camera");
    obj.transform().SetPosition(Vec3(10, 20, -40));
    obj.transform().SetEulerAngles(Vec3(15, 30, 5));
    Camera& cam = obj.AddComponent<Camera>();
    const struct { int w, h; } screens[] = {{720, 1280}, {1280, 720}, {1080, 1920}};
    const Vec3 points[] = {Vec3(10, 20, 60), Vec3(40, 0, 100), Vec3(-30, 50, 300)};
    for (const auto& s : screens) {
        cam.pixelWidth = s.w;
        cam.pixelHeight = s.h;
        for (const Vec3& p : points) {
            const Vec3 screen = cam.WorldToScreenPoint(p);
            const Vec3 back = cam.ScreenToWorldPoint(screen);
            EXPECT_LT(glm::length(back - p), 1e-2f) << s.w << "x" << s.h;
        }
    }
    // The middle of the screen at depth d lies d units straight ahead; depth 0 is the
    // camera itself.
    cam.pixelWidth = 720, cam.pixelHeight = 1280;
    const Vec3 ahead = cam.ScreenToWorldPoint(Vec3(360, 640, 50));
    EXPECT_LT(glm::length(ahead - (obj.transform().position() + obj.transform().forward() * 50.0f)),
              1e-3f);
    EXPECT_LT(glm::length(cam.ScreenToWorldPoint(Vec3(100, 200, 0)) - obj.transform().position()),
              1e-4f);
    // Screen right is the camera's right, screen up its up.
    const Vec3 right = cam.WorldToScreenPoint(
        obj.transform().position() + obj.transform().forward() * 50.0f + obj.transform().right());
    EXPECT_GT(right.x, 360);
    EXPECT_NEAR(right.y, 640, 0.5f);
}

TEST(CameraProjection, TheHorizontalAngleIsHeldAndTheVerticalFollowsWithinItsRange) {
    Engine engine;
    GameObject& obj = engine.scene().CreateObject("Camera");
    Camera& cam = obj.AddComponent<Camera>();
    cam.horizontalFieldOfView = 60, cam.fieldOfView = 60, cam.maxFieldOfView = 115;
    // Vertical = 2 atan(tan 30 x height / width), kept within 60..115.
    const struct {
        int w, h;
        float vertical;
    } cases[] = {{720, 1280, 91.49f},
                 {1080, 2340, 102.72f},
                 {1280, 720, 60.0f},
                 {800, 800, 60.0f},
                 {500, 1500, 115.0f}};
    for (const auto& c : cases) {
        cam.pixelWidth = c.w, cam.pixelHeight = c.h;
        EXPECT_NEAR(cam.VerticalFieldOfView(), c.vertical, 0.01f) << c.w << "x" << c.h;
    }
    // In portrait a point 30 degrees to the side lands on the picture's edge.
    cam.pixelWidth = 720, cam.pixelHeight = 1280;
    const float side = std::tan(glm::radians(30.0f)) * 100;
    EXPECT_NEAR(cam.WorldToScreenPoint(Vec3(side, 0, 100)).x, 720, 0.5f);
    EXPECT_NEAR(cam.WorldToScreenPoint(Vec3(-side, 0, 100)).x, 0, 0.5f);
    // Not held: the vertical angle is the same on every screen.
    cam.horizontalFieldOfView = 0;
    for (const auto& c : cases) {
        cam.pixelWidth = c.w, cam.pixelHeight = c.h;
        EXPECT_EQ(cam.VerticalFieldOfView(), 60.0f) << c.w << "x" << c.h;
    }
}

TEST(CameraProjection, TheLensShiftSlidesThePictureWithoutMovingTheCamera) {
    Engine engine;
    GameObject& obj = engine.scene().CreateObject("Camera");
    obj.transform().SetPosition(Vec3(3, -2, 7));
    obj.transform().SetEulerAngles(Vec3(10, -20, 30));
    Camera& cam = obj.AddComponent<Camera>();
    cam.pixelWidth = 1280, cam.pixelHeight = 720;
    cam.lensShift = Vec2(-0.1f, 0.2f);
    // 60 degrees high, 1.778 times as wide: straight ahead now sits 0.2 / tan 30 = 0.3464
    // half-heights above the middle (360 + 0.3464 x 360 = 484.7) and 0.1 / (tan 30 x 1.778)
    // = 0.0974 half-widths left of it (640 - 0.0974 x 640 = 577.6).
    const Vec3 ahead =
        cam.WorldToScreenPoint(obj.transform().position() + obj.transform().forward() * 50.0f);
    EXPECT_NEAR(ahead.x, 577.6f, 0.5f);
    EXPECT_NEAR(ahead.y, 484.7f, 0.5f);
    EXPECT_NEAR(ahead.z, 50, 1e-3f);
    // And the screen-to-world conversion takes it back.
    const Vec3 back = cam.ScreenToWorldPoint(Vec3(577.6f, 484.7f, 50));
    EXPECT_LT(glm::length(back - (obj.transform().position() + obj.transform().forward() * 50.0f)),
              1e-2f);
    for (const Vec3& p : {Vec3(10, 20, 60), Vec3(-30, 5, 90)}) {
        const Vec3 s = cam.WorldToScreenPoint(p);
        EXPECT_LT(glm::length(cam.ScreenToWorldPoint(s) - p), 1e-2f);
    }
}

}  // namespace
}  // namespace tr
