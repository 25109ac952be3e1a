/*
 * Swings a monster along the lower part of a circle by rebuilding its world position each frame
 * from a phase and the obstacle's distance. Start caches the obstacle and the animator and draws
 * the phase; Update places the monster, then advances the phase and the trigger timer.
 */
#include "obstacles/monster_controller.h"

#include <cmath>

#include "names/animator_triggers.h"
#include "obstacles/course_view.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "track/tunnel_generator.h"

namespace tr {

void MonsterController::Start() {
    ObstacleController = Ref<Obstacle1Controller>(gameObject().GetComponent<Obstacle1Controller>());
    if (GameObject* model = Monster.get())
        Animator = Ref<tr::Animator>(model->GetComponent<tr::Animator>());
    // A whole number used as radians, not degrees; it only picks where in the sway the monster
    // starts.
    Angle = static_cast<float>(Random::Global().Range(-45, 45));
}

void MonsterController::Update() {
    const TunnelGenerator* track = CurrentCourse().track;
    const Obstacle1Controller* obstacle = ObstacleController.get();
    if (!track || !obstacle) return;
    const float dt = engine().time().delta;
    const float d = obstacle->Distance();
    // Angle 0 gives x = pi and the offset (0, -45, 0); Angle pi/2 gives about (37.9, -24.3, 0).
    const float x = std::sin(Angle) + kPi;
    const Vec3 offset(-kRadius * std::sin(x), kRadius * std::cos(x), 0);
    const Vec3 centre = track->GetTrackSegmentPositionAtDistance(d).value_or(Vec3(0));
    transform().SetPosition(centre +
                            RotateByEuler(track->GetTrackSegmentRotationAtDistance(d), offset));
    Angle += JumpSpeed * dt * 0.5f;
    AttackTimer += dt;
    if (AttackTimer > 2) {
        AttackTimer = 0;  // the excess is dropped: never sooner than 2 s
        if (tr::Animator* anim = Animator.get()) anim->SetTrigger(triggers::kJump.name);
    }
}

}  // namespace tr
