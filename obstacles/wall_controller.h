#pragma once
// A ring wall: shows how many rings hitting it costs. Sits on the wall's first child; the
// wall's contact object (tagged "wall") is a child of that object.
#include "platform/component.h"
#include "platform/text_label.h"

namespace tr {

class WallController : public ComponentOf<WallController> {
  public:
    Ref<TextLabel> Text;  // the world-space label, set in the template
    int Rings = 0;        // ring cost shown on the wall

    // Stores the cost and writes it on the label in decimal digits.
    void SetRings(int rings);

    void RemapRefs(const CloneMap& map) override { map.Remap(Text); }
};

}  // namespace tr
