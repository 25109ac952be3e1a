#include "audio/audio.h"
#include "content/builders.h"
#include "platform/scene.h"

namespace tr {

GameObject& BuildAudio(Scene& scene) {
    GameObject& audio = scene.CreateObject("Audio");
    audio.AddComponent<Audio>();
    return audio;
}

}  // namespace tr
