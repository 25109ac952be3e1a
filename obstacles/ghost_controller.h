#pragma once
// Bobs its object up and down: each frame the local height becomes 15 sin(Angle) + Offset
// (x and z stay), then the phase grows by 5 dt. The phase starts at a draw from 0 … pi.
#include "platform/component.h"

namespace tr {

class GhostController : public ComponentOf<GhostController> {
  public:
    float Offset = 0;  // base height, local

    void Start() override;
    void Update() override;

  private:
    float Angle = 0;
};

}  // namespace tr
