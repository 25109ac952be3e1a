// The camera's conversions between the world and the screen, for the HUD's flying icon.
#include "platform/camera.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tr
