// The skin shop's stage: the object the shown model stands under, with a pedestal, and the
// shop's own camera (placed by the screen's shape, looking at the model); also the template
// of the flying ring icon. The stage stands behind the start of every track, where the game
// camera never looks, and its camera is off until the shop opens.
#include "content/screens/screens.h"
#include "content/shapes.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "ui/camera_sizer.h"
#include "ui/coin_ui_controller.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

constexpr Vec3 kModelAt{-0.5f, 4, -24};  // where the shop puts the model, under the stage

}  // namespace

void BuildSkinStage(Scene& scene, UIController& c) {
    GameObject& stage = scene.CreateObject("SkinView");
    shapes::AddMeshChild(stage, "Pedestal", shapes::Cylinder(32),
                         shapes::Colour("pedestal", Vec4(0.3f, 0.34f, 0.6f, 1)),
                         kModelAt - Vec3(0, 0.05f, 0), Vec3(0), Vec3(1.0f, 0.1f, 1.0f));
    c.SkinView = Ref<GameObject>(&stage);

    GameObject& cam_obj = scene.CreateObject("SkinCamera");
    Camera& camera = cam_obj.AddComponent<Camera>();
    camera.depth = 1;
    camera.fieldOfView = 3.6f;  // a long lens: the model is about one unit tall, 50 away
    camera.background = Vec4(0.16f, 0.1f, 0.3f, 1);
    camera.skyTop = Vec4(0.03f, 0.03f, 0.1f, 1);
    cam_obj.AddComponent<CameraSizer>();
    // From where the sizer puts it on a 1080 x 1920 screen, at the middle of the model.
    const Vec3 from = CameraSizer::PositionFor(Screen{1080, 1920, 1.0f});
    const Vec3 look = kModelAt + Vec3(0, 0.55f, 0) - from;
    const float pitch = std::atan2(-look.y, std::sqrt(look.x * look.x + look.z * look.z));
    const float yaw = std::atan2(look.x, look.z);
    cam_obj.transform().SetPosition(from);
    cam_obj.transform().SetEulerAngles(Vec3(pitch, yaw, 0) * kRad2Deg);
    cam_obj.SetActive(false);
    c.SkinCamera = Ref<Camera>(&camera);

    GameObject& coin = scene.CreateTemplate("CoinUI");
    shapes::AddMeshChild(coin, "Ring", shapes::Torus(),
                         shapes::Colour("coin-ui", Vec4(1, 0.84f, 0.2f, 1)), Vec3(0), Vec3(0),
                         Vec3(2));
    coin.AddComponent<CoinUIController>();
    c.CoinUIPrefab = Ref<GameObject>(&coin);
}

}  // namespace tr
