#pragma once
// Places its object by the screen's shape each frame: a taller screen moves it up and back,
// so a camera on it keeps its subject in view. Here it carries the skin shop's camera.
#include "platform/component.h"
#include "platform/math.h"

namespace tr {

struct Screen;

class CameraSizer : public ComponentOf<CameraSizer> {
  public:
    // With a = height / width x 15: (0, a + 6, -12 - 2a).
    static Vec3 PositionFor(const Screen& screen);
    void Update() override;
};

}  // namespace tr
