#pragma once
// Turns its object every frame so that its forward axis (+z) points at the main camera, with
// the world's down direction (0, -1, 0) as the up hint: the object's +y ends up on the
// downward side. Without a main camera, or with the camera right on the object or straight
// above or below it, the object keeps its rotation.
#include "platform/camera.h"
#include "platform/component.h"

namespace tr {

class FaceCameraController : public ComponentOf<FaceCameraController> {
  public:
    void Update() override;

  private:
    Ref<Camera> camera_;  // the main camera, looked up once and again when it goes
};

}  // namespace tr
