#pragma once
// The game manager: the game's central state and the owner of its flow.
//
// It holds the current level, the best level reached, the ring balance and the skins; it
// builds the course behind the main menu, starts a level (bonus flag, seed, input block,
// a fresh tunnel, the runner reset), ends a run, advances to the next level, and loads and
// saves the progress. On phones it watches the frame rate over the first 400 frames.
//
// Saved keys, in the order they are written: "BestRound", "SkinInUse", "Rings",
// "skin0" … "skin19". Loaded in the order "SkinInUse", "Rings", "skin0" … "skin19",
// "BestRound", each only if present. "Runs" is written at scene start.
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/level_records.h"
#include "platform/component.h"
#include "platform/math.h"
#include "runner/run_events.h"

namespace tr {

class Archon;
class GameObject;
class GhostRunner;
class PlayerController;
class RunCourse;
class TunnelGenerator;

class GameManager : public ComponentOf<GameManager> {
  public:
    static constexpr int kSkinCount = 20;
    static constexpr int kWatchdogFrames = 400;
    // The highest level index the command line can name (shown as 2147483647), and so the
    // most a stored "BestRound" may hold: the next level after it is still an int.
    static constexpr int kLastLevel = std::numeric_limits<int>::max() - 1;
    static constexpr float kSlowFrameTime = 0.033333335f;

    // Set by the scene.
    Ref<GameObject> TunnelPrefab;
    Ref<tr::PlayerController> PlayerController;
    Ref<tr::TunnelGenerator> TunnelGenerator;  // the tunnel now in the scene
    bool IsGameOver = false;
    bool GameStarted = false;
    int BestRound = 0;
    int Round = 0;
    std::array<int, kSkinCount> OwnedSkins{1, 1};
    int SkinInUse = 0;

    int Rings() const { return _Rings; }
    void SetRings(int value);
    bool BonusRound() const { return _BonusRound; }
    void SetBonusRound(bool value) { _BonusRound = value; }

    void SaveGame();
    void LoadGame();
    void ShowMenuTunnel();
    void StartGame(int level);
    void GameOver(bool success);
    void NextRound();
    void UnlockSkin(int which) { OwnedSkins[static_cast<size_t>(which)] = 1; }
    static bool IsBonusLevel(int level) { return (level & 7) == 7; }

    // The records of the levels won, and whether the run just won set its level's.
    const LevelRecords& Records() const { return records_; }
    bool RecordBeaten() const { return record_beaten_; }
    // Told the level whose record a won run has just set (after the round-over screen is up).
    std::function<void(int level)> OnRecordBeaten;
    // Told the level just started (its tunnel placed and the runner reset).
    std::function<void(int level)> OnLevelStarted;
    // The ghost of a level's kept run (set by the scene), and the Ghosts setting: off hides it
    // at once; on shows it from the next level start.
    Ref<GhostRunner> Ghost;
    bool GhostsOn = true;
    void SetGhostsOn(bool on);

    // Whether LoadGame has run: saving before it would overwrite the stored progress with
    // the defaults.
    bool HasLoaded() const { return loaded_; }
    // Whether the progress in memory differs from what was last loaded or saved.
    bool HasUnsavedProgress() const { return loaded_ && Snapshot() != saved_; }

    void Start() override;
    // Both drain the run's events: Update (the first of the frame) what the physics step
    // raised, LateUpdate what the updates raised, so each takes effect in its own frame.
    void Update() override;
    void LateUpdate() override;

    // Tells the actors the course: the tunnel, the runner and the round (done at every level
    // start and menu course; again by whoever changes one of them by hand).
    void PublishCourse();

  private:
    void ReplaceTunnel();
    void DrainRunEvents();
    // The end of a run; `before_input`: it came in the physics step, before this frame's
    // keys and touches were read.
    void EndRun(bool success, bool before_input);
    // The application object this manager sits on.
    Archon& archon() const;
    struct Progress {
        int best, skin, rings;
        std::array<int, kSkinCount> owned;
        bool operator==(const Progress&) const = default;
    };
    Progress Snapshot() const { return {BestRound, SkinInUse, _Rings, OwnedSkins}; }
    Progress saved_{};

    int Runs = 0;
    float StartTime = 0;
    int NumFrames = 0;
    int _Rings = 0;
    bool _BonusRound = false;
    bool loaded_ = false;
    LevelRecords records_;
    double level_start_time_ = 0;  // game time, seconds, at the level start
    bool record_beaten_ = false;
    std::vector<RunEvent> draining_;  // kept between frames for its capacity
};

}  // namespace tr
