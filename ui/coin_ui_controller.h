#pragma once
// A ring icon that flies from a world position to a 2D element (the HUD's ring label) in
// one second, then destroys its object. It sits on the icon's template.
#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class UiRect;

class CoinUIController : public ComponentOf<CoinUIController> {
  public:
    void Show(Ref<UiRect> target, const Vec3& start_pos);

    // Each frame: the point the target stands for, then a straight line towards it by the
    // fraction of the second flown; destroyed once more than a second has passed.
    void Update() override;
    void RemapRefs(const CloneMap& map) override;

    float GetTimer() const { return Timer; }

  private:
    Ref<UiRect> Target;
    Vec3 StartPos{0, 0, 0};
    float Timer = 0;  // seconds since the flight began
};

}  // namespace tr
