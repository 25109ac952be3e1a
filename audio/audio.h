#pragma once
// The sound player: the scene-wide singleton that owns every sound the game makes, one
// looping music source and a pool of MAX_CHANNELS effect sources, all on its own object.
//
// Play(clip, only_one) picks a free effect source, starts the clip on it and hands the
// source back (or none), so the caller can make it loop or change its volume or pitch while
// the sound lasts. A source that loops stays busy; one that ended or was stopped is free for
// the next Play. The sources are created once, at the scene start, and reused; Play
// allocates nothing.
//
// The two player settings: SoundOn, the master switch, saved under "SoundOn" (1 or 0) at
// every change; MusicOn, not saved. Sound off stops the music and makes Play return none;
// effects already playing go on.
#include <array>
#include <memory>
#include <vector>

#include "audio/e_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/scene_singleton.h"
#include "platform/sound_device.h"

namespace tr {

class Audio : public ComponentOf<Audio>, public SceneSingleton<Audio> {
  public:
    static constexpr int MAX_CHANNELS = 16;

    // Instance and Exists come from SceneSingleton: the sound player of the scene. The game
    // reaches it through SoundPlayer() below.

    // Set by the scene: the clip of each eClip, at its index.
    std::array<std::shared_ptr<const SoundClip>, kClipCount> Clips;
    // Music switch at start; not saved.
    bool _MusicOn = true;

    bool SoundOn() const { return _SoundOn; }
    // Starts Music1 (if MusicOn) or stops the music, then saves the setting.
    void SetSoundOn(bool value);
    bool MusicOn() const { return _MusicOn; }
    // Starts Music1 if sound is on, or stops the music. Not saved.
    void SetMusicOn(bool value);

    // The effect source now playing `clip`, or none (sound off, no pool yet, all busy, or
    // with only_one the clip already playing). The returned source lives as long as the
    // sound player; keep it across frames as a Ref<AudioSource>.
    AudioSource* Play(eClip clip, bool only_one);
    void PlayMusic(eClip clip);
    void StopMusic();
    // Stops every effect source with a clip except position 6; the music is left alone.
    void StopAllAudio();

    const std::shared_ptr<const SoundClip>& Clip(eClip clip) const {
        return Clips[size_t(ClipIndex(clip))];
    }

    // Made at the scene start, then only read: the effect pool (positions 0 to 15, in
    // creation order) and the looping music source. Empty before the scene start.
    std::vector<Ref<AudioSource>> Sources;
    Ref<AudioSource> Music;

    void Start() override;
    void RemapRefs(const CloneMap& map) override;

  private:
    AudioSource* StartOn(AudioSource& source, eClip clip);

    bool _SoundOn = true;
};

// The scene's sound player, or none (a scene built without one plays nothing).
Audio* SoundPlayer();

}  // namespace tr
