#include "audio/audio.h"
#include "content/builders.h"
#include "content/clips/clips.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace tr {

GameObject& BuildAudio(Scene& scene) {
    GameObject& audio = scene.CreateObject("Audio");
    Audio& player = audio.AddComponent<Audio>();
    // Nothing would hear them: no clips are made at all (every sound plays as none).
    if (!scene.engine().sound().audible()) return audio;
    // Made once per process, ahead of their first play; every clip is immutable and shared.
    player.Clips = GameClips();
    MakeClipsAhead(scene.engine(), GameClips());
    return audio;
}

}  // namespace tr
