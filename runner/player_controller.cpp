#include "runner/player_controller.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "obstacles/course_view.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/text_label.h"
#include "runner/bonus_brick_controller.h"
#include "runner/reward_text_controller.h"
#include "runner/runner_effects.h"
#include "track/tunnel_generator.h"

namespace tr {

void PlayerController::Update() {
    // Behind the title screen the menu course runs; otherwise only a level that goes on.
    if (!InMenu && (!in_level_ || run_over_)) return;
    TunnelGenerator* track = CurrentCourse().track;
    if (!track) return;
    if (WinSequence) {
        DoWinSequence();
        return;
    }
    const float dt = engine().time().delta;
    // Sampled once, with the distance the frame starts at.
    const float base_radius =
        track->GetTrackSegmentRadiusAtDistance(Distance + TunnelGenerator::SegmentLength) -
        kRunnerInset;
    const bool go_on =
        InMenu ? MenuStep(*track, base_radius, dt) : RunStep(*track, base_radius, dt);
    if (go_on) JumpStep(dt);
}

bool PlayerController::RunStep(TunnelGenerator& track, float base_radius, float dt) {
    const Input& input = this->engine().input();
    const RunCourse* course = CourseHolder();
    const int round = CurrentCourse().round;

    // Keys work even while touches are blocked; with both sides held the right wins.
    if (input.GetKey(Key::Left) || input.GetKey(Key::A)) RotationSpeed = -MaxRotationSpeed;
    if (input.GetKey(Key::Right) || input.GetKey(Key::D)) RotationSpeed = MaxRotationSpeed;
    if (input.GetKeyDown(Key::Space)) StartJump();

    if (!(course && course->InputBlocked && course->InputBlocked())) {
        if (input.touchCount() == 0) {
            JumpPhase2 = false;
        } else {
            const Touch& touch = input.GetTouch(0);
            if (touch.phase != TouchPhase::Moved) {
                JumpPhase2 = false;
            } else {
                // In reference pixels: the same physical swipe on every screen.
                const Vec2 d = touch.deltaPosition * this->engine().screen().TouchScale();
                const float dx = d.x, dy = d.y;
                if (dx != 0) RotationSpeed = dx * MaxRotationSpeed / 25.0f;
                // One continuous upward swipe jumps (or dashes) once.
                if (dy > 40 && dy > std::fabs(dx) && !JumpPhase2) {
                    JumpPhase2 = true;
                    StartJump();
                }
            }
        }
    }

    Rotation = Clamp(Rotation + dt * RotationSpeed, -MaxRotation, MaxRotation);
    RotationSpeed = RotationSpeed * 0.6f;  // per frame, not scaled by time
    const float lift = std::sin((1.0f - JumpTime) * kPi);

    const float top = TunnelGenerator::GetTrackSpeed(round);
    Speed = std::min(Speed + 50.0f * dt, top);
    if (DashTime > 0) Speed = 2.0f * top;

    const float prev = Distance;
    Distance = prev + dt * Speed;
    CheckDistance(prev, Distance);

    if (Distance >= track.GetMaxDistance() - TunnelGenerator::SegmentLength) {
        StartWinSequence();
        return false;
    }

    const Vec3 rbar = PlaceCharacter(track, Distance, base_radius - 1.2f * base_radius * lift);
    PlaceCameraRun(rbar);

    track.UpdateTrack(Distance);
    Iterations = 2;
    if (ParticleStream && !ParticleStream->activeSelf() && Distance > 500)
        ActivateEffect(ParticleStream);

    hud_ = {TotalRings(), Distance, track.GetMaxDistance(), ShownLevel(round), hud_.serial + 1};
    if (AudioSource* steps = FootstepsSound.get()) steps->SetPitch(Speed / 100.0f);
    return true;
}

bool PlayerController::MenuStep(TunnelGenerator& track, float base_radius, float dt) {
    const float lift = std::sin(JumpTime * kPi);
    Speed = std::min(Speed + 50.0f * dt, TunnelGenerator::GetTrackSpeed(CurrentCourse().round));
    Distance = Distance + dt * Speed;

    if (Distance >= track.GetMaxDistance() - TunnelGenerator::SegmentLength) {
        // The game manager replaces the track after this frame's updates; the new course
        // starts next frame at distance 40.
        events_.Raise(run_event::MenuCourseEnded{});
        return false;
    }

    const float h = base_radius - 1.2f * base_radius * lift;
    const Vec3 rbar = PlaceCharacter(track, Distance, h);
    PlaceCameraMenu(track, Distance, h, rbar);

    track.UpdateTrack(Distance);
    Iterations = 2;
    if (ParticleStream && !ParticleStream->activeSelf() && Distance > 500)
        ActivateEffect(ParticleStream);
    return true;
}

Vec3 PlayerController::PlaceCharacter(const TunnelGenerator& track, float d, float h) {
    // Each Euler angle averaged on its own: the angles stay within +-45, no wrap-around.
    const Vec3 rbar =
        (track.GetTrackSegmentRotationAtDistance(d) +
         track.GetTrackSegmentRotationAtDistance(d + TunnelGenerator::SegmentLength)) *
        0.5f;
    const std::optional<Vec3> centre = track.GetTrackSegmentPositionAtDistance(d);
    if (!centre) return rbar;  // never on the track's own distances
    const float a = Rotation;
    const Vec3 target = *centre + RotateByEuler(rbar, Vec3(h * std::sin(a), -h * std::cos(a), 0));
    Transform& t = transform();
    const Vec3 x = t.position();
    // Covers 1/Iterations of the gap: with 1 the character lands on the target, with 2 it goes
    // halfway, so a gap of 10 shrinks to 5. Rotation is set outright, without smoothing.
    t.SetPosition(x + (target - x) / Iterations);
    // Rolled by the runner's angle, so that the feet point to the wall.
    t.SetRotation(EulerToQuat(Vec3(rbar.x, rbar.y, rbar.z + a * kRad2Deg)));
    return rbar;
}

void PlayerController::PlaceCameraRun(const Vec3& rbar) {
    // The game's camera keeps its offset in the track frame; the steady one turns it by the
    // runner's angle too, as its roll already is.
    const Vec3 frame = SteadyCamera ? Vec3(rbar.x, rbar.y, rbar.z + Rotation * kRad2Deg) : rbar;
    MoveCamera(transform().position() + RotateByEuler(frame, Vec3(0, 20, -40)), rbar);
}

void PlayerController::PlaceCameraMenu(const TunnelGenerator& track, float d, float h,
                                       const Vec3& rbar) {
    // Distance starts at CamFollowDistance, so the first lookup is at 0 and not before the start
    // of the track. Without a centre the camera keeps its last pose.
    const std::optional<Vec3> behind =
        track.GetTrackSegmentPositionAtDistance(d - CamFollowDistance);
    if (!behind) return;
    // Same angle as the runner but 20 units nearer the axis: a height of 45 puts the camera at 25.
    const float a = Rotation, ch = h - 20.0f;
    MoveCamera(*behind + RotateByEuler(rbar, Vec3(ch * std::sin(a), -ch * std::cos(a), 0)), rbar);
}

void PlayerController::MoveCamera(const Vec3& target, const Vec3& rbar) {
    Camera* camera = MainCamera();
    if (!camera) return;
    Transform& t = camera->transform();
    const Vec3 c = t.position();
    t.SetPosition(c + (target - c) / Iterations);
    t.SetRotation(EulerToQuat(Vec3(rbar.x, rbar.y, rbar.z + Rotation * kRad2Deg)));
}

Camera* PlayerController::MainCamera() {
    Camera* cam = main_camera_.get();
    // Searches again when the cached camera is gone or no longer the main one. The result can
    // still be null, which MoveCamera accepts.
    if (!cam || !cam->isMain) {
        cam = Camera::Main(scene());
        main_camera_ = Ref<Camera>(cam);
    }
    return cam;
}

void PlayerController::SetTrigger(AnimatorTrigger trigger) {
    if (Animator* anim = CharacterAnimator.get()) anim->SetTrigger(trigger.name);
}

void PlayerController::ResetPlayer(bool reset_speed, bool menu) {
    InMenu = menu;
    in_level_ = !menu;
    run_over_ = false;
    if (!menu) StartFootstepsSound();
    BonusBricks.clear();
    WinSequence = false;
    WinSequenceFloatDistance = 0;
    JumpPhase2 = false;
    Distance = CamFollowDistance;
    Rotation = 0;
    Iterations = 1;
    SetTotalRings(0);
    DeactivateEffect(ParticleStream);
    DeactivateEffect(UpParticleStream);
    if (reset_speed) {
        Speed = 0;
        Shield = 0;
        // The shield effect shows exactly while a shield is held, so it goes with the shield.
        DeactivateEffect(ShieldParticles);
    }
    DeactivateEffect(Explosion);
    // A run left during the rise to the bricks: no brick will end the rocket's loop.
    if (AudioSource* rocket = RocketSound.get()) rocket->Stop();
    RocketSound.reset();
    SetPlayerSkin();
}

void PlayerController::SetPlayerSkin(bool idle) {
    Scene& scene = this->scene();
    if (GameObject* old = PlayerModel.get()) {
        scene.Destroy(*old);
        PlayerModel.reset();
    }
    const RunCourse* course = CourseHolder();
    const int skin = course && course->SkinInUse ? course->SkinInUse() : 0;
    assert(skin >= 0 && skin < SkinCount() && "SkinInUse must index PlayerModels");
    if (skin < 0 || skin >= SkinCount() || !PlayerModels[static_cast<size_t>(skin)]) return;
    GameObject& model = scene.Instantiate(*PlayerModels[static_cast<size_t>(skin)], &gameObject());
    model.transform().SetLocalScale(Vec3(1, 1, 1));
    model.transform().SetLocalPosition(Vec3(0, -0.46f, 0));
    model.transform().SetLocalRotation(Quat(1, 0, 0, 0));
    PlayerModel = Ref<GameObject>(&model);
    CharacterAnimator = Ref<Animator>(model.GetComponentInChildren<Animator>(true));
    SetTrigger(idle ? triggers::kIdle : triggers::kRun);
}

void PlayerController::StartFootstepsSound() {
    // The source is requested once and then reused; later calls merely restore the volume that
    // StopFootstepsSound set to 0. If PlayClip returned null, the next call tries again.
    if (!FootstepsSound) {
        AudioSource* steps = PlayClip(eClip::Footsteps);
        FootstepsSound = Ref<AudioSource>(steps);
        if (steps) steps->SetLoop(true);
    }
    if (AudioSource* steps = FootstepsSound.get()) steps->SetVolume(1);
}

void PlayerController::StopFootstepsSound() {
    // The channel keeps playing, looped and silent, so no other sound is given it.
    if (AudioSource* steps = FootstepsSound.get()) steps->SetVolume(0);
}

void PlayerController::Stop() {
    // Zero, not the start distance of 40: ResetPlayer has to run before the next course.
    Distance = 0;
    Speed = 0;
    SetTrigger(triggers::kIdle);
}

void PlayerController::RemapRefs(const CloneMap& map) {
    for (auto& m : PlayerModels) map.Remap(m);
    map.Remap(ParticleStream);
    map.Remap(UpParticleStream);
    map.Remap(ShieldParticles);
    map.Remap(DashParticles);
    map.Remap(DistanceTextEffect);
    map.Remap(ShieldTextEffect);
    map.Remap(Explosion);
    map.Remap(LostRing);
    map.Remap(BonusBrickPrefab);
    map.Remap(Tracker);
    map.Remap(DebugText);
    map.Remap(PlayerModel);
    map.Remap(CharacterAnimator);
}

}  // namespace tr
