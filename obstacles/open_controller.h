#pragma once
// A door that slides open as the runner comes: with the runner m world units away and m below
// Range, the local x becomes OriginalPosition.x + Amount - m x Amount / Range (0 at Range,
// Amount at the door). Beyond Range the door stays as it last was.
#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class OpenController : public ComponentOf<OpenController> {
  public:
    int Amount = 30;  // opening distance along local x (negative: towards -x)
    int Range = 400;  // runner distance at which it starts to open

    void Start() override;
    void Update() override;

  private:
    Vec3 OriginalPosition{0, 0, 0};
};

}  // namespace tr
