#pragma once
// The sound device on OpenAL Soft: one AL source per sound source and one AL buffer per
// clip (uploaded on first use or by PrepareClip, kept until the device goes). A clip still
// in the making is uploaded by the first Update after it is made, or, if it is played first,
// then (after its samples are made or waited for).
//
// Every source sits on the listener (relative, at the origin, roll-off 0), so position
// never changes its loudness. Sources play in real time, whatever the game's time scale.
#include <memory>

#include "platform/sound_device.h"

namespace tr {

class OpenAlSoundDevice : public SoundDevice {
  public:
    // Opens the named output (null: the default one); none when it cannot be opened.
    static std::unique_ptr<OpenAlSoundDevice> Open(const char* device_name = nullptr);
    // Open, or a silent NullSoundDevice after one warning line: the game never fails to
    // start for want of sound.
    static std::unique_ptr<SoundDevice> CreateOrNull(const char* device_name = nullptr);

    ~OpenAlSoundDevice() override;
    OpenAlSoundDevice(const OpenAlSoundDevice&) = delete;
    OpenAlSoundDevice& operator=(const OpenAlSoundDevice&) = delete;

    SourceId CreateSource() override;
    void DestroySource(SourceId s) override;
    void PrepareClip(const std::shared_ptr<const SoundClip>& clip) override;
    void SetClip(SourceId s, std::shared_ptr<const SoundClip> clip) override;
    void SetVolume(SourceId s, float volume) override;
    void SetPitch(SourceId s, float pitch) override;
    void SetLoop(SourceId s, bool loop) override;
    void Play(SourceId s) override;
    void Stop(SourceId s) override;
    bool IsPlaying(SourceId s) const override;
    void Update(float dt) override;

  private:
    struct State;
    explicit OpenAlSoundDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace tr
