#pragma once
// A sound source component: one source of the engine's sound device, with the clip,
// volume, pitch and loop flag it was given. The source does not move and does not
// attenuate by distance; callers make distance effects by setting the volume.
//
// The device source is made in Awake (so only live objects own one) and freed in
// OnDestroy. A copy made by Instantiate gets a source of its own with the same settings.
#include <memory>

#include "platform/component.h"
#include "platform/sound_device.h"

namespace tr {

class AudioSource : public ComponentOf<AudioSource> {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);

    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<const SoundClip> clip);
    const std::shared_ptr<const SoundClip>& clip() const { return clip_; }
    bool HasClip() const { return clip_ != nullptr; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float volume() const { return volume_; }
    void SetPitch(float pitch);
    float pitch() const { return pitch_; }
    void SetLoop(bool loop);
    bool loop() const { return loop_; }

    // Starts the clip from its beginning.
    void Play();
    void Stop();
    bool isPlaying() const;

    // The device source behind this component, or -1 before Awake.
    SoundDevice::SourceId sourceId() const { return id_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    void Release();

    std::shared_ptr<const SoundClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    SoundDevice::SourceId id_ = -1;
};

}  // namespace tr
