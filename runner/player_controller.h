#pragma once
// The runner: the player's character, one component on the runner's object.
//
// Once per frame (Update) it reads the keys and the first touch, turns around the tunnel
// axis, speeds up towards the track speed, advances its track distance and places the
// character and the main camera from the track's queries; behind the main menu it runs the
// menu course by itself. Near the finish it hands over to the win sequence. Contacts
// (OnTriggerEnter) count pickups and cost rings. The work is split by concern:
//   player_controller.cpp   the per-frame step, placement, reset, skin, footsteps
//   player_contacts.cpp     contacts, rings, lost rings, the distance label
//   player_win_sequence.cpp the finish: rise along the bonus bricks
//   player_jump.cpp         jump and dash
//   runner_motion.cpp       the motion rules themselves, which a ghost of a kept run shares
//
// Geometry: at track distance d the track gives the centre P(d), the Euler rotation R(d)
// and the radius r(d). The runner's angle `Rotation` (radians, 0 at the bottom, positive
// towards the track frame's +x) puts it at the track-frame offset (h sin a, -h cos a, 0).
#include <cstdint>
#include <string>
#include <vector>

#include "names/animator_triggers.h"
#include "platform/component.h"
#include "platform/math.h"
#include "runner/run_events.h"
#include "runner/runner_motion.h"

namespace tr {

class Animator;
class AudioSource;
class BonusBrickController;
class Camera;
class GameObject;
class RewardTextController;
class TextLabel;
class TunnelGenerator;

// Its motion (distance, speed, turn, jump, dash) is a RunnerMotion, which a ghost of a kept
// run moves by too.
class PlayerController : public ComponentOf<PlayerController>, private RunnerMotion {
  public:
    // Class-wide: the radius rolling obstacles ride at.
    static constexpr float EdgeRadius = 45.0f;
    static constexpr float kRunnerInset = 5.0f;  // the character runs this far inside the wall

    // Set by the scene.
    std::vector<Ref<GameObject>> PlayerModels;  // one template per skin
    Ref<GameObject> ParticleStream;             // trail under the running character
    Ref<GameObject> UpParticleStream;           // rocket of the win sequence
    Ref<GameObject> ShieldParticles;
    Ref<GameObject> DashParticles;
    Ref<RewardTextController> DistanceTextEffect;
    Ref<RewardTextController> ShieldTextEffect;
    Ref<GameObject> Explosion;         // shown when the run is lost
    Ref<GameObject> LostRing;          // template of a flying lost ring
    Ref<GameObject> BonusBrickPrefab;  // template of one bonus brick
    Ref<GameObject> Tracker;           // referenced only
    Ref<TextLabel> DebugText;          // referenced only

    using RunnerMotion::Distance;  // track distance, world units; set by ResetPlayer
    bool InMenu = false;           // runs the menu course
    // Set by the game flow from the player's setting: the run camera's offset turns with the
    // runner's angle, so the runner stays at the bottom centre of the picture.
    bool SteadyCamera = false;

    // Motion and control.
    void ResetPlayer(bool reset_speed, bool menu);
    // Wears the skin the game flow has chosen; `idle` poses it at rest (a result on screen).
    void SetPlayerSkin(bool idle = false);
    void StartFootstepsSound();
    void StopFootstepsSound();
    void Stop();
    int SkinCount() const { return static_cast<int>(PlayerModels.size()); }

    // Hits, rings and shield.
    int TotalRings() const { return _TotalRings; }
    void SetTotalRings(int v) { _TotalRings = v; }
    void AddRings(int count);
    void LoseRings(int count);
    void CheckDistance(float prev, float curr);

    // Finish and win sequence.
    void StartWinSequence();
    void DoWinSequence();
    // The presented bonus brick wins the level (once).
    void WinRun();
    int GetTotalRingsWithBonus() const;

    // Jump and dash.
    void StartJump();

    // The run as the game flow sees it: what happened this frame, and whether the runner still
    // runs. The flow ends the run for the runner too (EndRun), e.g. when a test calls it.
    RunEvents& Events() { return events_; }
    bool IsRunOver() const { return run_over_; }
    void EndRun() { run_over_ = true; }

    // What the HUD shows, as the last run step left it; `serial` grows at every step.
    struct HudStats {
        int rings = 0;
        float distance = 0, max_distance = 1;
        int64_t level = 0;
        uint64_t serial = 0;
    };
    const HudStats& GetHudStats() const { return hud_; }

    // Read-only views of the private state, for the HUD, the pilot and the tests.
    float GetSpeed() const { return Speed; }
    float GetRotation() const { return Rotation; }
    float GetRotationSpeed() const { return RotationSpeed; }
    float GetIterations() const { return Iterations; }
    float GetCamFollowDistance() const { return CamFollowDistance; }
    float GetMaxRotation() const { return MaxRotation; }
    bool GetJumpPhase2() const { return JumpPhase2; }
    float GetJumpTime() const { return JumpTime; }
    float GetJumpDirection() const { return JumpDirection; }
    bool GetAllowDash() const { return AllowDash; }
    float GetDashTime() const { return DashTime; }
    int GetShield() const { return Shield; }
    bool IsWinSequence() const { return WinSequence; }
    float GetWinSequenceFloatDistance() const { return WinSequenceFloatDistance; }
    float GetWinSequenceFloatDistanceMax() const { return WinSequenceFloatDistanceMax; }
    const std::vector<Ref<BonusBrickController>>& GetBonusBricks() const { return BonusBricks; }
    Ref<AudioSource> GetFootstepsSound() const { return FootstepsSound; }
    Ref<AudioSource> GetRocketSound() const { return RocketSound; }
    Ref<GameObject> GetPlayerModel() const { return PlayerModel; }
    Ref<Animator> GetCharacterAnimator() const { return CharacterAnimator; }

    // The last step taken in a level, with the motion it started from; `serial` grows at
    // every step (a kept run is recorded from these).
    struct TakenStep {
        RunnerMotion before;
        RunnerStep step;
        uint64_t serial = 0;
    };
    const TakenStep& LastStep() const { return last_step_; }
    const RunnerMotion& Motion() const { return *this; }

    void Update() override;
    void OnTriggerEnter(GameObject& other) override;
    void RemapRefs(const CloneMap& map) override;

  private:
    // One frame's steps; each returns false when the frame ends early.
    bool RunStep(TunnelGenerator& track, float base_radius, float dt);
    bool MenuStep(TunnelGenerator& track, float base_radius, float dt);
    void JumpStep(float dt);
    // Keeps the step just taken in a level as the last one.
    void NoteStep(const RunnerMotion& before, float dt);
    // Places the character at d, h from the axis; returns the averaged rotation used.
    Vec3 PlaceCharacter(const TunnelGenerator& track, float d, float h);
    void PlaceCameraRun(const Vec3& rbar);
    void PlaceCameraMenu(const TunnelGenerator& track, float d, float h, const Vec3& rbar);
    void MoveCamera(const Vec3& target, const Vec3& rbar);
    void SetTrigger(AnimatorTrigger trigger);
    Camera* MainCamera();

    float Iterations = 1;          // placement smoothing divisor
    float CamFollowDistance = 40;  // start distance; the menu camera's lag
    bool JumpPhase2 = false;       // this swipe has already jumped or dashed
    int Shield = 0;                // 1 while a shield is held
    int _TotalRings = 0;           // rings of this run
    bool WinSequence = false;
    float WinSequenceFloatDistance = 0;     // risen so far, world units
    float WinSequenceFloatDistanceMax = 0;  // where the rise ends
    std::vector<Ref<BonusBrickController>> BonusBricks;
    Ref<AudioSource> FootstepsSound;  // looped, kept for every later level
    Ref<AudioSource> RocketSound;
    Ref<GameObject> PlayerModel;
    Ref<Animator> CharacterAnimator;
    Ref<Camera> main_camera_;  // cached lookup
    RunEvents events_;
    HudStats hud_;
    bool in_level_ = false;  // a level is being played (ResetPlayer outside the menu)
    bool run_over_ = false;  // that level's run has ended
    TakenStep last_step_;
    RunnerStep step_;  // the step being taken: what the contacts and the input did
};

}  // namespace tr
