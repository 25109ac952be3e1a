#pragma once
// The game's sound clips, made by our own synthesiser: 44.1 kHz mono 16-bit, the loops
// (Footsteps, Music1, Rocket, Spinning, Rolling) seamless at their seam.
#include <array>
#include <memory>

#include "audio/e_clip.h"
#include "platform/sound_device.h"

namespace tr {

using ClipSet = std::array<std::shared_ptr<const SoundClip>, kClipCount>;

// Makes one clip, or all of them (each time anew).
std::shared_ptr<const SoundClip> SynthesizeClip(eClip clip);
ClipSet SynthesizeClips();
// Every clip, made on first use and shared from then on (clips are immutable).
const ClipSet& GameClips();
// Whether the clip is meant to loop.
bool IsLoopClip(eClip clip);

}  // namespace tr
