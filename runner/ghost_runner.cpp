#include "runner/ghost_runner.h"

#include <utility>

#include "names/animator_triggers.h"
#include "obstacles/course_view.h"
#include "platform/animator.h"
#include "platform/game_object.h"
#include "runner/player_controller.h"
#include "track/tunnel_generator.h"

namespace tr {
namespace {

void Trigger(const Ref<GameObject>& model, AnimatorTrigger trigger) {
    if (GameObject* m = model.get())
        if (Animator* anim = m->GetComponentInChildren<Animator>(true))
            anim->SetTrigger(trigger.name);
}

}  // namespace

void GhostRunner::Begin(GhostRun run) {
    run_ = std::move(run);
    motion_ = run_.start;
    next_ = 0;
    finishing_ = false;
    iterations_ = 1;
    live_time_ = ghost_time_ = 0;
    const CourseView course = CurrentCourse();
    live_serial_ = course.runner ? course.runner->LastStep().serial : 0;
    running_ = true;
    gameObject().SetActive(true);
    Trigger(Model, triggers::kRun);
}

void GhostRunner::End() {
    running_ = false;
    gameObject().SetActive(false);
}

void GhostRunner::Update() {
    if (!running_) return;
    const CourseView course = CurrentCourse();
    // Gone with its level: back at the menu course there is nothing to race.
    if (!course.track || !course.runner || course.runner->InMenu) return End();
    // Game time, as the live runner's steps took it: the ghost keeps pace in game time, so
    // at the same frame times it takes a step in each frame the runner takes one.
    const PlayerController::TakenStep& live = course.runner->LastStep();
    if (live.serial != live_serial_) {
        live_serial_ = live.serial;
        live_time_ += live.step.dt;
    }
    const float top = TunnelGenerator::GetTrackSpeed(course.round);
    while (next_ < run_.steps.size()) {
        const RunnerStep& step = run_.steps[next_];
        if (step.dt > 0 && ghost_time_ + step.dt > live_time_) break;
        ghost_time_ += step.dt;
        ++next_;
        Step(*course.track, step, top);
    }
    // The live run's last step is the ghost's too, if it had one more to take.
    if (next_ >= run_.steps.size() || course.runner->IsRunOver()) End();
}

void GhostRunner::Step(const TunnelGenerator& track, const RunnerStep& step, float top_speed) {
    // The runner's frame: the physics step's hits, then its update.
    if (step.hit) motion_.Stopped();
    const float dt = step.dt;
    if (finishing_) {
        const float stop = track.GetMaxDistance() + 80.0f - TunnelGenerator::SegmentLength;
        const float prev = motion_.Distance;
        motion_.Glide(dt);
        motion_.StopAt(prev, stop);
        Place(track, track.GetTrackSegmentRadiusAtDistance(motion_.Distance +
                                                           TunnelGenerator::SegmentLength) -
                         PlayerController::kRunnerInset);
        return;
    }
    const float base_radius =
        track.GetTrackSegmentRadiusAtDistance(motion_.Distance + TunnelGenerator::SegmentLength) -
        PlayerController::kRunnerInset;
    if (step.steered) motion_.RotationSpeed = step.steer;
    for (int i = 0; i < step.leaps; ++i)
        if (motion_.Jump() == RunnerMotion::Leap::Jump) Trigger(Model, triggers::kFalling);
    const float lift = motion_.Lift();
    motion_.Advance(dt, top_speed);
    if (motion_.Distance >= track.GetMaxDistance() - TunnelGenerator::SegmentLength) {
        finishing_ = true;
        motion_.RotationSpeed = 0;
        return;
    }
    Place(track, base_radius - 1.2f * base_radius * lift);
    motion_.JumpStep(dt);
}

void GhostRunner::Place(const TunnelGenerator& track, float h) {
    const RunnerPlacement place = PlaceOnTrack(track, motion_.Distance, h, motion_.Rotation);
    if (!place.target) return;
    Transform& t = transform();
    const Vec3 x = t.position();
    t.SetPosition(x + (*place.target - x) / iterations_);
    t.SetRotation(place.rotation);
    iterations_ = 2;
}

void GhostRunner::RemapRefs(const CloneMap& map) { map.Remap(Model); }

}  // namespace tr
