/*
 * Circles a group of models by writing their local positions, so the track serves only as a
 * condition for running and is not asked for a place. One pair of phases drives the whole group,
 * and each model's index shifts it.
 */
#include "obstacles/monster3_controller.h"

#include <cmath>

#include "names/animator_triggers.h"
#include "obstacles/course_view.h"
#include "obstacles/monster_voice.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"

namespace tr {

void Monster3Controller::Start() {
    ObstacleController = Ref<Obstacle1Controller>(gameObject().GetComponent<Obstacle1Controller>());
    for (const Ref<GameObject>& m : Monsters) {
        if (GameObject* model = m.get())
            if (Animator* anim = model->GetComponent<Animator>())
                anim->SetTrigger(triggers::kIdle.name);
    }
}

void Monster3Controller::Update() {
    const Obstacle1Controller* obstacle = ObstacleController.get();
    if (!obstacle || obstacle->FlyingUp > 0) return;
    if (!CurrentCourse().track) return;
    const float dt = engine().time().delta;
    for (size_t i = 0; i < Monsters.size(); ++i) {
        GameObject* model = Monsters[i].get();
        if (!model) continue;
        const float k = static_cast<float>(i);
        // With both phases 0, monster 0 stands at (0, 0, 30) and monster 1 at (0, -65, -30). Since
        // |sin| repeats every pi, a monster 2 would share monster 0's spot.
        const float j = JumpAngle + k * kPi / 2;
        const float s = SideAngle + k * kPi;
        model->transform().SetLocalPosition(
            Vec3(30 * std::sin(s), std::fabs(30 * std::sin(s)) - std::fabs(65 * std::sin(j)),
                 30 * std::cos(s)));
    }
    JumpAngle += JumpSpeed * dt;
    SideAngle += dt;
    SoundTimer -= dt;
    if (SoundTimer <= 0) {
        // The overshoot below 0 is not carried over; each wait is drawn anew.
        SoundTimer = Random::Global().Range(1.0f, 3.0f);
        PlayMonsterCall(eClip::Monster3, transform().position());
    }
}

}  // namespace tr
