// The runner's contacts: pickups, hits, lost rings and the distance label.
#include <string>

#include "names/animator_triggers.h"
#include "names/tags.h"
#include "obstacles/course_view.h"
#include "obstacles/obstacle1_controller.h"
#include "obstacles/utils.h"
#include "obstacles/wall_controller.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/text_label.h"
#include "runner/player_controller.h"
#include "runner/reward_text_controller.h"
#include "runner/runner_effects.h"
#include "track/tunnel_generator.h"

namespace tr {

void PlayerController::OnTriggerEnter(GameObject& other) {
    if (run_over_ || InMenu) return;

    if (other.CompareTag(tags::kShield)) {
        PlayClip(eClip::Shield);
        // A runner that holds a shield leaves the pickup where it is.
        if (Shield <= 0) {
            Shield = Shield + 1;
            ActivateEffect(ShieldParticles);
            scene().Destroy(other);
        }
        if (ShieldTextEffect) ActivateEffect(Ref<GameObject>(&ShieldTextEffect->gameObject()));
        return;
    }
    // The pickup's own component counts it (AddRings); the runner only plays the sound.
    if (other.CompareTag(tags::kCoin)) {
        PlayClip(eClip::CollectRing);
        return;
    }
    if (other.CompareTag(tags::kGold)) {
        PlayClip(eClip::CollectNugget);
        return;
    }

    // Anything else is a hit.
    SetTrigger(triggers::kHit);
    if (other.CompareTag(tags::kWall)) {
        PlayClip(eClip::Hit);
        // The wall's number sits on the contact object's parent; the shield is no help here.
        if (GameObject* parent = other.transform().parent()) {
            const WallController* wall = parent->GetComponent<WallController>();
            const int n = wall ? wall->Rings : 0;
            const int cost = TotalRings() < n ? n : 5;
            // A wall the runner cannot pay ends the run: the round-over screen says why.
            if (cost > TotalRings()) events_.Raise(run_event::WallLoss{cost, TotalRings()});
            LoseRings(cost);
        }
    } else if (other.CompareTag(tags::kSmash) && JumpTime > 0 && !AllowDash) {
        PlayClip(eClip::Glass);  // broken by the dash: free
    } else if (Shield < 1) {
        PlayClip(eClip::Hit);
        if (TotalRings() < 5) events_.Raise(run_event::HitLoss{5, TotalRings()});
        LoseRings(5);
        Stopped();  // a running dash ends at the next jump step
        step_.hit = true;
        events_.Raise(run_event::ShieldChanged{Shield});
    } else {
        DeactivateEffect(ShieldParticles);
        Shield = 0;
    }

    // A runner left without rings leaves the obstacle in place.
    if (TotalRings() >= 1) {
        if (Obstacle1Controller* obstacle = Utils::GetObstacleController(other)) obstacle->FlyUp();
    }
}

void PlayerController::AddRings(int count) { SetTotalRings(TotalRings() + count); }

void PlayerController::LoseRings(int count) {
    SetTotalRings(TotalRings() - count);

    // Exactly `count` rings fly, even when fewer were held. They belong to the track, so
    // they go when it goes.
    Scene& scene = this->scene();
    TunnelGenerator* track = CurrentCourse().track;
    if (LostRing && track) {
        const Vec3 position = transform().position();
        const Quat rotation = transform().rotation();
        for (int i = 0; i < count; ++i) {
            GameObject& ring = scene.Instantiate(*LostRing, &track->gameObject());
            ring.transform().SetPosition(position);
            ring.transform().SetRotation(rotation);
            ring.transform().SetLocalScale(Vec3(0.7f, 0.7f, 0.7f));
        }
    }

    if (TotalRings() < 0) {
        SetTotalRings(0);
        SetTrigger(triggers::kDeath);
        ActivateEffect(Explosion);
        Speed = 0;
        StopFootstepsSound();
        run_over_ = true;
        events_.Raise(run_event::RunEnded{false, engine().inFixedStep()});
    }
}

void PlayerController::CheckDistance(float prev, float curr) {
    const int k = static_cast<int>(curr / 4000.0f);
    const int k_prev = static_cast<int>(prev / 4000.0f);
    if (k == k_prev || !DistanceTextEffect) return;
    GameObject& label = DistanceTextEffect->gameObject();
    ActivateEffect(Ref<GameObject>(&label));
    // Without a game flow to say it in a language, the number alone.
    const RunCourse* course = CourseHolder();
    if (TextLabel* text = label.GetComponentInChildren<TextLabel>(true))
        text->text = course && course->DistanceMark ? course->DistanceMark(k) : std::to_string(k);
}

}  // namespace tr
