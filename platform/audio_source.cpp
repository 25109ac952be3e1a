/*
 * Mirrors a component's sound settings onto a device source. The fields hold the settings at all
 * times; setters forward them only while a source exists, and Awake pushes whatever was set
 * earlier.
 */
#include "platform/audio_source.h"

#include <algorithm>

#include "platform/engine.h"

namespace tr {
namespace {
// The device is looked up on every call rather than kept: it belongs to the engine.
SoundDevice& Device() { return Engine::Current().sound(); }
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
    // A repeated Awake must not create a second source and lose the first id.
    if (id_ >= 0) return;
    SoundDevice& device = Device();
    id_ = device.CreateSource();
    device.SetClip(id_, clip_);
    device.SetVolume(id_, volume_);
    device.SetPitch(id_, pitch_);
    device.SetLoop(id_, loop_);
}

void AudioSource::OnDestroy() { Release(); }

void AudioSource::Release() {
    if (id_ < 0) return;
    Device().DestroySource(id_);
    // Clearing the id makes a second Release harmless and stops later calls from reaching the
    // freed source.
    id_ = -1;
}

void AudioSource::SetClip(std::shared_ptr<const SoundClip> clip) {
    clip_ = std::move(clip);
    if (id_ >= 0) Device().SetClip(id_, clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (id_ >= 0) Device().SetVolume(id_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (id_ >= 0) Device().SetPitch(id_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (id_ >= 0) Device().SetLoop(id_, loop_);
}

void AudioSource::Play() {
    // Before Awake the request is dropped, not remembered.
    if (id_ >= 0) Device().Play(id_);
}

void AudioSource::Stop() {
    if (id_ >= 0) Device().Stop(id_);
}

bool AudioSource::isPlaying() const { return id_ >= 0 && Device().IsPlaying(id_); }

}  // namespace tr
