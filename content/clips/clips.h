#pragma once
// The game's sound clips, made by our own synthesiser: 44.1 kHz mono 16-bit, the loops
// (Footsteps, Music1, Rocket, Spinning, Rolling) seamless at their seam.
#include <array>
#include <memory>

#include "audio/e_clip.h"
#include "platform/sound_device.h"

namespace tr {

class Engine;

using ClipSet = std::array<std::shared_ptr<const SoundClip>, kClipCount>;

// Makes one clip, or all of them (each time anew).
std::shared_ptr<const SoundClip> SynthesizeClip(eClip clip);
ClipSet SynthesizeClips();
// Every clip of the process, each made where it is first needed (SoundClip::MadeLater) and
// shared from then on (clips are immutable).
const ClipSet& GameClips();
// The order to make them in ahead of play: the music first (it starts with the scene), then
// the menu's and the run's frequent effects, the rarer ones last.
const std::array<eClip, kClipCount>& ClipMakingOrder();
// Makes `clips` in that order on a worker thread of `engine`, so none is left to be made
// where it is first played (one played before the worker gets to it is made there, or
// waited for if the worker is making it). The set must outlive the engine.
void MakeClipsAhead(Engine& engine, const ClipSet& clips);
// Whether the clip is meant to loop.
bool IsLoopClip(eClip clip);

}  // namespace tr
