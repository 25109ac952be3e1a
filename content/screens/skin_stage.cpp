// The skin shop's stage: the object the shown model stands under, with a pedestal, and the
// shop's own camera (placed by the screen's shape, aimed at the model so that it fits where
// the shop's buttons leave room); also the template of the flying ring icon. The stage
// stands behind the start of every track, where the game camera never looks, and its camera
// is off until the shop opens.
#include "content/screens/screens.h"
#include "content/screens/skin_camera_aim.h"
#include "content/shapes.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "ui/camera_sizer.h"
#include "ui/coin_ui_controller.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

constexpr Vec3 kModelAt{-0.5f, 4, -24};  // where the shop puts the model, under the stage
// What the camera frames, round kModelAt: from the pedestal's foot to above the tallest
// headgear, and the pedestal's width (every skin, wings and all, stands inside it).
constexpr Vec3 kFramedCenter = kModelAt + Vec3(0, 0.7f, 0);
constexpr Vec3 kFramedHalfSize{0.55f, 0.85f, 0.55f};

// The UiRect of the shop's widget called `name` (skin_shop_screen.cpp names them).
Ref<UiRect> ShopWidget(UIController& c, const char* name) {
    GameObject* obj = c.SkinsPanel ? c.SkinsPanel->FindInChildren(name) : nullptr;
    return Ref<UiRect>(obj ? obj->GetComponent<UiRect>() : nullptr);
}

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
    camera.background = Vec4(0.16f, 0.1f, 0.3f, 1);
    camera.skyTop = Vec4(0.03f, 0.03f, 0.1f, 1);
    // The sizer places it, then the aim turns it and sets its lens, each frame.
    cam_obj.AddComponent<CameraSizer>();
    SkinCameraAim& aim = cam_obj.AddComponent<SkinCameraAim>();
    aim.Stage = c.SkinView;
    aim.BoxCenter = kFramedCenter;
    aim.BoxHalfSize = kFramedHalfSize;
    aim.Below = {ShopWidget(c, "BuySkin")};
    aim.Sides = {ShopWidget(c, "PreviousSkin"), ShopWidget(c, "NextSkin")};
    aim.Above = {ShopWidget(c, "Back")};
    if (c.OwnedRingsText)
        aim.Above.push_back(Ref<UiRect>(c.OwnedRingsText->gameObject().GetComponent<UiRect>()));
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
