#include "content/builders.h"
#include "platform/camera.h"
#include "platform/scene.h"

namespace tr {

void BuildCamerasAndLight(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    Camera& camera = cam.AddComponent<Camera>();
    camera.isMain = true;

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles(Vec3(50, 30, 0));
    sun.AddComponent<Light>();
}

}  // namespace tr
