/*
 * Plays a monster's call and sets its volume once, from the runner's distance at that moment.
 */
#include "obstacles/monster_voice.h"

#include "audio/audio.h"
#include "obstacles/course_view.h"
#include "platform/audio_source.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "runner/player_controller.h"

namespace tr {

AudioSource* PlayMonsterCall(eClip clip, const Vec3& monster_position) {
    Audio* sound = SoundPlayer();
    AudioSource* source = sound ? sound->Play(clip, false) : nullptr;
    if (!source) return nullptr;
    // Without a runner the call keeps the volume it started with; with one 250 units away it gets
    // 1 / 2.5 = 0.4.
    if (const PlayerController* runner = CurrentCourse().runner) {
        const float m = glm::distance(runner->transform().position(), monster_position);
        source->SetVolume(1.0f / (m / 100.0f));  // the source keeps it within 0 … 1
    }
    return source;
}

}  // namespace tr
