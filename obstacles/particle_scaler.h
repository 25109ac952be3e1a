#pragma once
// Rescales a particle effect's start size and start speed to the effect's current world
// size, from values recorded at authoring time.
#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class ParticleScaler : public ComponentOf<ParticleScaler> {
  public:
    Vec3 initialWorldScale{1, 1, 1};
    float initialStartSize = 1;
    float initialStartSpeed = 1;

    // Start size and speed times |world scale| / |initialWorldScale|.
    void ApplyScale();
    // Records the current world scale and the effect's current start size and speed.
    void UploadInitialValues();
    // The same on every ParticleScaler of this object and of all objects below it (authoring
    // helpers; the game calls none of them).
    void ApplyScaleChildren();
    void UploadInitialValuesChildren();
};

}  // namespace tr
