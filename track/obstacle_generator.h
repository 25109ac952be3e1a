#pragma once
// The course generator on the tunnel object.
#include "platform/component.h"

namespace tr {

class ObstacleGenerator : public ComponentOf<ObstacleGenerator> {
public:
    void StopAllSpinAudio() {}
};

}  // namespace tr
