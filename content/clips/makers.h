#pragma once
// One maker per clip, grouped by kind in the files named here.
#include <memory>

#include "platform/sound_device.h"

namespace tr::synth {

// effect_clips.cpp
std::shared_ptr<const SoundClip> MakeHit();
std::shared_ptr<const SoundClip> MakeShield();
std::shared_ptr<const SoundClip> MakeTap();
std::shared_ptr<const SoundClip> MakeDash();
std::shared_ptr<const SoundClip> MakeGlass();
// chime_clips.cpp
std::shared_ptr<const SoundClip> MakeCollectRing();
std::shared_ptr<const SoundClip> MakeCollectNugget();
std::shared_ptr<const SoundClip> MakeDistanceReward();
// voice_clips.cpp
std::shared_ptr<const SoundClip> MakeCheer();
std::shared_ptr<const SoundClip> MakeMonster2();
std::shared_ptr<const SoundClip> MakeMonster3();
// loop_clips.cpp
std::shared_ptr<const SoundClip> MakeFootsteps();
std::shared_ptr<const SoundClip> MakeRocket();
std::shared_ptr<const SoundClip> MakeSpinning();
std::shared_ptr<const SoundClip> MakeRolling();
// music.cpp
std::shared_ptr<const SoundClip> MakeMusic1();

}  // namespace tr::synth
