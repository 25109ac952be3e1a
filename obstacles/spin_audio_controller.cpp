#include "obstacles/spin_audio_controller.h"

#include <algorithm>

#include "audio/audio.h"
#include "obstacles/course_view.h"
#include "platform/game_object.h"
#include "runner/player_controller.h"

namespace tr {

float SpinAudioController::VolumeAt(float distance) {
    return 1.0f / std::max(distance / kFullVolumeDistance, 1.0f);
}

void SpinAudioController::Release() {
    // Once only: the destruction that follows the streaming's release calls it again, and
    // by then the stopped source may be playing someone else's sound.
    if (released_) return;
    released_ = true;
    if (tr::AudioSource* source = AudioSource.get()) {
        source->SetLoop(false);
        source->Stop();
    }
}

void SpinAudioController::Update() {
    Audio* sound = SoundPlayer();
    if (released_ || !sound || !sound->SoundOn()) return;
    GameObject* part = transform().FirstChild();
    if (!part) return;
    const PlayerController* runner = CurrentCourse().runner;
    if (!runner) return;

    const float m = glm::distance(runner->transform().position(), part->transform().position());
    const float s = std::max(m / kFullVolumeDistance, 1.0f);
    if (s < kHearingDistance / kFullVolumeDistance && !AudioSource) {
        // With every source busy this gives none, and the next frame tries again.
        if (tr::AudioSource* source = sound->Play(ClipName, false)) {
            source->SetLoop(true);
            AudioSource = Ref<tr::AudioSource>(source);
        }
    }
    if (tr::AudioSource* source = AudioSource.get()) source->SetVolume(1.0f / s);
}

}  // namespace tr
