#pragma once
// Rescales a particle effect's start size and start speed to the effect's current world
// size, from values recorded at authoring time.
#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class GameObject;

class ParticleScaler : public ComponentOf<ParticleScaler> {
  public:
    Vec3 initialWorldScale{1, 1, 1};
    float initialStartSize = 1;
    float initialStartSpeed = 1;

    // Start size and speed times |world scale| / |initialWorldScale|.
    void ApplyScale();
    // Records the current world scale and the effect's current start size and speed.
    void UploadInitialValues();
    static void ApplyScaleChildren(GameObject& root);
    static void UploadInitialValuesChildren(GameObject& root);
};

}  // namespace tr
