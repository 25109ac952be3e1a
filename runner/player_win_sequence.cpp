// The finish: the runner stops before the finish line, rises along the column of 41 bonus
// bricks (higher with more rings) and presents the brick it reaches, which wins the level.
#include <algorithm>

#include "obstacles/course_view.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "runner/bonus_brick_controller.h"
#include "runner/player_controller.h"
#include "runner/runner_effects.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"

namespace tr {

void PlayerController::StartWinSequence() {
    WinSequence = true;
    WinSequenceFloatDistance = 0;
    RotationSpeed = 0;
    const int t = TotalRings();
    WinSequenceFloatDistanceMax = static_cast<float>(std::min(20 * (t / 5) + 10, 810));
    if (AudioSource* steps = FootstepsSound.get()) steps->SetVolume(0);
    DeactivateEffect(ParticleStream);

    BonusBricks.clear();
    Scene& scene = this->scene();
    TunnelGenerator* track = CurrentCourse().track;
    GameObject* finish = nullptr;
    if (track) {
        if (auto* obstacles = track->gameObject().GetComponent<ObstacleGenerator>())
            finish = obstacles->FinishLineObject().get();
        if (!finish) finish = &track->gameObject();
    }
    if (BonusBrickPrefab && finish) {
        float m = 1.0f;
        for (int i = 0; i < 41; ++i) {
            // Made in the world, then hung on the finish line keeping its world placement,
            // until SetMultiplier gives it its place in the column.
            GameObject& brick = scene.Instantiate(*BonusBrickPrefab);
            const Vec3 world_scale = brick.transform().localScale();
            brick.SetParent(finish, true);
            const Vec3 parent_scale = finish->transform().lossyScale();
            brick.transform().SetLocalScale(world_scale / parent_scale);
            if (auto* controller = brick.GetComponent<BonusBrickController>()) {
                controller->SetMultiplier(m, i);
                BonusBricks.emplace_back(controller);
            }
            m += 0.1f;
        }
    }
    PlayClip(eClip::Cheer);
}

void PlayerController::WinRun() {
    if (run_over_) return;
    run_over_ = true;
    events_.Raise(run_event::RunEnded{true, engine().inFixedStep()});
}

void PlayerController::DoWinSequence() {
    TunnelGenerator* track = CurrentCourse().track;
    if (!track) return;
    const float dt = engine().time().delta;
    const float stop = track->GetMaxDistance() + 80.0f - TunnelGenerator::SegmentLength;

    // The speed of the finish is kept: no acceleration, no dash doubling.
    const float prev = Distance;
    Glide(dt);
    CheckDistance(prev, Distance);
    if (StopAt(prev, stop)) {
        ActivateEffect(UpParticleStream);
        SetTrigger(triggers::kIdle);
        AudioSource* rocket = PlayClip(eClip::Rocket);
        RocketSound = Ref<AudioSource>(rocket);
        if (rocket) rocket->SetLoop(true);
    }

    const int t = TotalRings();
    WinSequenceFloatDistance += (t < 21 ? 50.0f : 100.0f) * dt;
    if (WinSequenceFloatDistance >= WinSequenceFloatDistanceMax) {
        WinSequenceFloatDistance = WinSequenceFloatDistanceMax;
        const int j = t < 82 ? t / 2 : 40;
        if (j >= 0 && j < static_cast<int>(BonusBricks.size())) {
            if (BonusBrickController* brick = BonusBricks[static_cast<size_t>(j)].get())
                brick->PresentBrick();
        }
        if (AudioSource* rocket = RocketSound.get()) rocket->Stop();
        RocketSound.reset();
        return;  // not placed in this frame
    }

    // The radius after this frame's advance; the jump is ignored.
    const float h =
        (track->GetTrackSegmentRadiusAtDistance(Distance + TunnelGenerator::SegmentLength) -
         kRunnerInset) -
        WinSequenceFloatDistance;
    const Vec3 rbar = PlaceCharacter(*track, Distance, h);
    PlaceCameraRun(rbar);
}

int PlayerController::GetTotalRingsWithBonus() const {
    const float t = static_cast<float>(TotalRings());
    return static_cast<int>(t + t * std::min(t / 50.0f, 4.0f));
}

}  // namespace tr
