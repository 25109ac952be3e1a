#pragma once
// The looping sound of a spinning or rolling obstacle. (The sound issue fills it in.)
#include "platform/component.h"

namespace tr {

class SpinAudioController : public ComponentOf<SpinAudioController> {
public:
    void Release() { released = true; }
    bool released = false;
};

}  // namespace tr
