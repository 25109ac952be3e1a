#pragma once
// Sound output: clips and the sources that play them.
//
// A source plays one clip at a volume (0..1) and pitch, once or looped. Sources do not
// attenuate by position; every distance effect in the game is a volume the game sets.
//
// Contract for every device:
//   - SetClip stops the source (a playing source cannot change its clip underneath).
//   - Play starts the current clip from its beginning; without a clip nothing plays.
//   - A one-shot sound stops by itself at the end of its clip; a looped one never does.
//   - IsPlaying is true from Play until Stop, SetClip or the end of a one-shot clip.
//   - A clip may still be in the making (SoundClip::MadeLater): a device calls Ready() before
//     it reads the samples, and puts off what can wait (PrepareClip) until they are there.
// The device must outlive every source it handed out; install it before the scene is built.
#include <memory>

#include "platform/sound_clip.h"

namespace tr {

class SoundDevice {
  public:
    using SourceId = int;
    virtual ~SoundDevice() = default;
    // False only where nothing can ever hear the device (the stand-in when no audio output
    // opened): the game then makes no clips at all.
    virtual bool audible() const { return true; }
    virtual SourceId CreateSource() = 0;
    virtual void DestroySource(SourceId /*s*/) {}
    // Uploads a clip ahead of its first use, so that setting it later costs no allocation.
    virtual void PrepareClip(const std::shared_ptr<const SoundClip>& /*clip*/) {}
    virtual void SetClip(SourceId s, std::shared_ptr<const SoundClip> clip) = 0;
    virtual void SetVolume(SourceId s, float volume) = 0;
    virtual void SetPitch(SourceId s, float pitch) = 0;
    virtual void SetLoop(SourceId s, bool loop) = 0;
    virtual void Play(SourceId s) = 0;  // from the beginning
    virtual void Stop(SourceId s) = 0;
    virtual bool IsPlaying(SourceId s) const = 0;
    // Called once per frame with the frame's game time.
    virtual void Update(float /*dt*/) {}
};

}  // namespace tr
