/*
 * Places a swaying, hopping monster afresh each frame from phases that Update accumulates itself.
 * Start looks up the Obstacle1Controller on the same object and the model's animator; Update takes
 * the distance from the first, writes the world position, and advances the phases afterwards.
 */
#include "obstacles/monster2_controller.h"

#include <cmath>

#include "names/animator_triggers.h"
#include "obstacles/course_view.h"
#include "obstacles/monster_voice.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "track/tunnel_generator.h"

namespace tr {

void Monster2Controller::Start() {
    ObstacleController = Ref<Obstacle1Controller>(gameObject().GetComponent<Obstacle1Controller>());
    if (GameObject* model = Monster.get())
        Animator = Ref<tr::Animator>(model->GetComponent<tr::Animator>());
}

void Monster2Controller::Update() {
    const Obstacle1Controller* obstacle = ObstacleController.get();
    // Placement has to stop once FlyingUp is set, or each frame would overwrite the height gained
    // in the physics steps.
    if (!obstacle || obstacle->FlyingUp > 0) return;
    const TunnelGenerator* track = CurrentCourse().track;
    if (!track) return;
    const float dt = engine().time().delta;
    const float d = obstacle->Distance();
    // With SideAngle pi/2 and JumpAngle 0 this is (30, 20, 0); the other way round it is (0, -80,
    // 0).
    const Vec3 offset(
        30 * std::sin(SideAngle),
        std::fabs(50 * std::sin(SideAngle)) - std::fabs(50 * std::sin(JumpAngle)) - 30, 0);
    const Vec3 centre = track->GetTrackSegmentPositionAtDistance(d).value_or(Vec3(0));
    transform().SetPosition(centre +
                            RotateByEuler(track->GetTrackSegmentRotationAtDistance(d), offset));
    JumpAngle += JumpSpeed * dt;
    AttackTimer += dt;
    if (AttackTimer > 2) {
        AttackTimer = 0;
        if (tr::Animator* anim = Animator.get()) anim->SetTrigger(triggers::kAttack.name);
        PlayMonsterCall(eClip::Monster2, transform().position());
    }
    SideAngle += dt;
}

}  // namespace tr
