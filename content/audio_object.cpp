#include "audio/audio.h"
#include "content/builders.h"
#include "content/clips/clips.h"
#include "platform/scene.h"

namespace tr {

GameObject& BuildAudio(Scene& scene) {
    GameObject& audio = scene.CreateObject("Audio");
    Audio& player = audio.AddComponent<Audio>();
    // Synthesised once per process; every clip is immutable and shared.
    player.Clips = GameClips();
    return audio;
}

}  // namespace tr
