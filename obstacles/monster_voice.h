#pragma once
// A monster's one-shot call on a pooled effect source, at volume 100 / m for a runner m world
// units away (values above 1 act as 1: full volume within 100 units). Skipped when the sound
// player gives no source (sound off, every source busy). Not stopped when the monster goes.
#include "audio/e_clip.h"
#include "platform/math.h"

namespace tr {

class AudioSource;

// The source now playing the call, or none.
AudioSource* PlayMonsterCall(eClip clip, const Vec3& monster_position);

}  // namespace tr
