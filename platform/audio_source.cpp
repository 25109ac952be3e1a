#include "platform/audio_source.h"

#include <algorithm>

#include "platform/engine.h"

namespace tr {
namespace {
// The device is looked up on every call rather than kept: it belongs to the engine. Only
// asked for between Awake and OnDestroy (while the source has an id), when the source's
// object is live in its engine's scene.
SoundDevice& Device(const AudioSource& source) { return source.engine().sound(); }
}  // namespace

// The source id is deliberately not copied: it stays -1, so two components never share, or free,
// one source.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf<AudioSource>(o),
      clip_(o.clip_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      loop_(o.loop_) {}

void AudioSource::Awake() {
    if (id_ >= 0) return;
    SoundDevice& device = Device(*this);
    id_ = device.CreateSource();
    device.SetClip(id_, clip_);
    device.SetVolume(id_, volume_);
    device.SetPitch(id_, pitch_);
    device.SetLoop(id_, loop_);
}

void AudioSource::OnDestroy() { Release(); }

void AudioSource::Release() {
    if (id_ < 0) return;
    Device(*this).DestroySource(id_);
    id_ = -1;
}

void AudioSource::SetClip(std::shared_ptr<const SoundClip> clip) {
    clip_ = std::move(clip);
    if (id_ >= 0) Device(*this).SetClip(id_, clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (id_ >= 0) Device(*this).SetVolume(id_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (id_ >= 0) Device(*this).SetPitch(id_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (id_ >= 0) Device(*this).SetLoop(id_, loop_);
}

void AudioSource::Play() {
    if (id_ >= 0) Device(*this).Play(id_);
}

void AudioSource::Stop() {
    if (id_ >= 0) Device(*this).Stop(id_);
}

bool AudioSource::isPlaying() const { return id_ >= 0 && Device(*this).IsPlaying(id_); }

}  // namespace tr
