#pragma once
// A silent sound device that keeps every source's state (clip, volume, pitch, loop,
// playing) and ends a one-shot sound once the clip's length of game time (scaled by the
// pitch) has passed. Tests read the state back through source(). It stands for a device
// that is heard, unless it is the stand-in made when no audio output opened.
#include <vector>

#include "platform/sound_device.h"

namespace tr {

class NullSoundDevice : public SoundDevice {
  public:
    explicit NullSoundDevice(bool for_missing_output = false)
        : for_missing_output_(for_missing_output) {}
    bool audible() const override { return !for_missing_output_; }

    struct Source {
        std::shared_ptr<const SoundClip> clip;
        float volume = 1, pitch = 1;
        bool loop = false, playing = false;
        float elapsed = 0;  // seconds of the clip played
    };

    SourceId CreateSource() override {
        sources_.emplace_back();
        return static_cast<SourceId>(sources_.size() - 1);
    }
    void DestroySource(SourceId s) override { at(s) = Source{}; }
    void SetClip(SourceId s, std::shared_ptr<const SoundClip> clip) override {
        at(s).clip = std::move(clip);
        at(s).playing = false;
    }
    void SetVolume(SourceId s, float v) override { at(s).volume = v; }
    void SetPitch(SourceId s, float p) override { at(s).pitch = p; }
    void SetLoop(SourceId s, bool l) override { at(s).loop = l; }
    void Play(SourceId s) override {
        at(s).playing = at(s).clip != nullptr;
        at(s).elapsed = 0;
    }
    void Stop(SourceId s) override { at(s).playing = false; }
    bool IsPlaying(SourceId s) const override {
        return sources_.at(static_cast<size_t>(s)).playing;
    }
    void Update(float dt) override {
        for (Source& src : sources_) {
            if (!src.playing || src.loop || !src.clip) continue;
            src.elapsed += dt * src.pitch;
            if (src.elapsed >= src.clip->length()) src.playing = false;
        }
    }
    const Source& source(SourceId s) const { return sources_.at(static_cast<size_t>(s)); }
    size_t sourceCount() const { return sources_.size(); }

  private:
    Source& at(SourceId s) { return sources_.at(static_cast<size_t>(s)); }
    std::vector<Source> sources_;
    bool for_missing_output_;
};

}  // namespace tr
