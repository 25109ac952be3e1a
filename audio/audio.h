#pragma once
// The sound player. (The sound issue fills in the pool, the clips and the music.)
#include "platform/component.h"

namespace tr {

class Audio : public ComponentOf<Audio> {};

}  // namespace tr
