#include "content/builders.h"
#include "platform/camera.h"
#include "platform/scene.h"

namespace tr {

namespace {

// Dusk over the city: the fog is the colour of the sky at the horizon, so the far tunnel
// and the buildings melt into it.
constexpr Vec4 kHorizon{0.42f, 0.24f, 0.46f, 1};
constexpr Vec4 kZenith{0.04f, 0.03f, 0.14f, 1};

constexpr float kHorizontalFov = 62.0f;     // degrees
constexpr float kLeastVerticalFov = 64.0f;  // degrees, what landscape screens get
constexpr float kLensShiftUp = 0.19f;       // tangent: 10.8 degrees

}  // namespace

Camera& BuildCamerasAndLight(Scene& scene) {
    RenderSettings& rs = scene.renderSettings();
    rs.clearColor = kHorizon;
    rs.fog = true;
    rs.fogColor = Vec3(kHorizon);
    rs.fogStart = 250.0f;
    rs.fogEnd = 1500.0f;
    rs.ambientColor = Vec3(0.42f, 0.40f, 0.52f);

    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    Camera& camera = cam.AddComponent<Camera>();
    camera.isMain = true;
    // The runner sits 20 units below and 40 ahead of the camera, up to 24 degrees to the side at
    // its largest angle; its 11-unit figure reaches 32 degrees below the view's axis at the
    // bottom of the tunnel, and the half-way smoothing lets it sink a little further when the
    // tunnel widens or a jump lands. A held horizontal angle keeps its sides in view on every
    // portrait shape; the lens shift gives the landscape picture room below for its feet while
    // the tunnel ahead stays above the middle.
    camera.horizontalFieldOfView = kHorizontalFov;
    camera.fieldOfView = kLeastVerticalFov;
    camera.lensShift = Vec2(0, kLensShiftUp);
    camera.background = kHorizon;
    camera.skyTop = kZenith;

    // A low warm sun from ahead and to the side, so the tunnel's walls shade differently.
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles(Vec3(50, 30, 0));
    Light& light = sun.AddComponent<Light>();
    light.color = Vec3(1.0f, 0.93f, 0.82f);
    light.intensity = 0.85f;
    return camera;
}

}  // namespace tr
