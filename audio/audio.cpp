#include "audio/audio.h"

#include <cassert>

#include "names/store_keys.h"
#include "platform/engine.h"

namespace tr {

void Audio::Start() {
    GameObject& self = gameObject();
    AudioSource& music = self.AddComponent<AudioSource>();
    music.SetLoop(true);
    Music = Ref<AudioSource>(&music);

    Sources.clear();
    Sources.reserve(MAX_CHANNELS);
    for (int i = 0; i < MAX_CHANNELS; ++i) Sources.emplace_back(&self.AddComponent<AudioSource>());

    // Upload every clip now, so that no Play during the game has to.
    SoundDevice& device = engine().sound();
    for (auto& clip : Clips) device.PrepareClip(clip);

    // Without a saved value sound is on; a saved value other than 1 means off.
    KeyValueStore& store = engine().store();
    SetSoundOn(!store.HasKey(store_keys::kSoundOn) || store.GetInt(store_keys::kSoundOn) == 1);
}

void Audio::SetSoundOn(bool value) {
    _SoundOn = value;
    // Music the player switched off stays off when sound comes back.
    if (value && _MusicOn)
        PlayMusic(eClip::Music1);
    else
        StopMusic();
    engine().store().SetInt(store_keys::kSoundOn, value ? 1 : 0);
}

void Audio::SetMusicOn(bool value) {
    _MusicOn = value;
    if (value)
        PlayMusic(eClip::Music1);
    else if (AudioSource* music = Music.get())
        music->Stop();
}

AudioSource* Audio::Play(eClip clip, bool only_one) {
    if (!_SoundOn) return nullptr;
    const SoundClip* wanted = Clip(clip).get();
    if (only_one && wanted) {
        // The first source holding the clip decides: never the same clip twice at once.
        for (const Ref<AudioSource>& ref : Sources) {
            AudioSource* source = ref.get();
            if (!source || source->clip().get() != wanted) continue;
            if (source->isPlaying()) return nullptr;
            return StartOn(*source, clip);
        }
    }
    // A full pool drops the new sound rather than cut a playing one.
    for (const Ref<AudioSource>& ref : Sources) {
        AudioSource* source = ref.get();
        if (source && (!source->HasClip() || !source->isPlaying())) return StartOn(*source, clip);
    }
    return nullptr;
}

// The pitch is left as it is: a source keeps whatever pitch an earlier holder gave it.
AudioSource* Audio::StartOn(AudioSource& source, eClip clip) {
    source.SetClip(Clip(clip));
    source.Play();
    source.SetLoop(false);
    source.SetVolume(1);
    return &source;
}

void Audio::PlayMusic(eClip clip) {
    AudioSource* music = Music.get();
    if (!music) return;
    music->SetClip(Clip(clip));
    music->SetVolume(1);
    if (_SoundOn) music->Play();
}

void Audio::StopMusic() {
    AudioSource* music = Music.get();
    if (music && music->HasClip()) music->Stop();
}

void Audio::StopAllAudio() {
    if (!_SoundOn) return;
    // Position 6 is spared (15 of the 16 sources stop); nothing calls this today.
    for (size_t i = 0; i < Sources.size(); ++i) {
        AudioSource* source = Sources[i].get();
        if (i != 6 && source && source->HasClip()) source->Stop();
    }
}

void Audio::RemapRefs(const CloneMap& map) {
    for (Ref<AudioSource>& s : Sources) map.Remap(s);
    map.Remap(Music);
}

Audio* SoundPlayer() { return Audio::Exists() ? &Audio::Instance() : nullptr; }

}  // namespace tr
