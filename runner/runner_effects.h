#pragma once
// Small helpers the runner's files share: sounds through the sound player and the
// switching of effect objects.
#include "audio/e_clip.h"
#include "platform/ref.h"

namespace tr {

class AudioSource;
class GameObject;

// Plays a clip on a pooled channel (never only-one); none when sound is off or no channel
// is free, or when the scene has no sound player.
AudioSource* PlayClip(eClip clip);

// Switches an effect object on and restarts its particle systems, so that a burst or a
// stream starts where the object is now. Nothing happens to an effect that is on already.
void ActivateEffect(const Ref<GameObject>& effect);
// Switches an effect object off (its particles freeze with it).
void DeactivateEffect(const Ref<GameObject>& effect);

}  // namespace tr
