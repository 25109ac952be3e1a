#include "core/game_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "core/archon.h"
#include "names/store_keys.h"
#include "obstacles/course_view.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "runner/ghost_runner.h"
#include "runner/player_controller.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"
#include "ui/strings.h"
#include "ui/ui_controller.h"

namespace tr {

Archon& GameManager::archon() const {
    Archon* own = gameObject().GetComponent<Archon>();
    assert(own && "the game manager sits on the application object");
    return *own;
}

// Sets the balance and the menu's display of it together, so the two can't drift apart. LoadGame
// also comes through here, so the menu controller must already be in the scene when progress is
// loaded.
void GameManager::SetRings(int value) {
    _Rings = value;
    archon().UIController().UpdateOwnedRings(value);
}

void GameManager::Start() {
    if (RunCourse* course = gameObject().GetComponent<RunCourse>()) {
        course->InputBlocked = [this] { return archon().IsInputBlocked(); };
        course->SkinInUse = [this] { return SkinInUse; };
        course->DistanceMark = [](int k) {
            return Strings::Get("DISTANCE_MARK", std::to_string(k));
        };
    }
    PublishCourse();
    StartTime = static_cast<float>(engine().time().time);
    LoadGame();
    records_.Load(engine().records());
    engine().store().SetInt(store_keys::kRuns, Runs);
    ShowMenuTunnel();
}

void GameManager::Update() {
    DrainRunEvents();
    // Frame-rate watchdog: a phone averaging under 30 frames per second over its first 400
    // frames drops to quality level 1 for the rest of the run.
    Engine& engine = this->engine();
    if (!engine.settings().IsPhone()) return;
    NumFrames = NumFrames + 1;
    if (NumFrames == kWatchdogFrames) {
        const float average =
            (static_cast<float>(engine.time().time) - StartTime) / kWatchdogFrames;
        if (average > kSlowFrameTime) engine.settings().qualityLevel = 1;
    }
}

void GameManager::LateUpdate() { DrainRunEvents(); }

void GameManager::DrainRunEvents() {
    tr::PlayerController* runner = PlayerController.get();
    if (!runner || runner->Events().Empty()) return;
    runner->Events().TakeAll(draining_);
    for (const RunEvent& event : draining_) {
        if (const auto* shield = std::get_if<run_event::ShieldChanged>(&event)) {
            archon().UIController().UpdateShield(shield->shield);
        } else if (const auto* wall = std::get_if<run_event::WallLoss>(&event)) {
            archon().UIController().NoteWallLoss(wall->cost, wall->held);
        } else if (const auto* hit = std::get_if<run_event::HitLoss>(&event)) {
            archon().UIController().NoteHitLoss(hit->cost, hit->held);
        } else if (const auto* end = std::get_if<run_event::RunEnded>(&event)) {
            EndRun(end->won, end->in_physics_step);
        } else if (std::holds_alternative<run_event::MenuCourseEnded>(event)) {
            // The old track is destroyed at once; the new course starts next frame.
            ShowMenuTunnel();
        }
    }
}

void GameManager::PublishCourse() {
    if (RunCourse* course = gameObject().GetComponent<RunCourse>())
        course->Publish(TunnelGenerator.get(), PlayerController.get(), Round);
}

void GameManager::ReplaceTunnel() {
    Scene& scene = this->scene();
    // At once, not at the end of the frame: the new level must not see the old one's objects.
    if (TunnelGenerator) scene.DestroyImmediate(TunnelGenerator->gameObject());
    GameObject& tunnel = scene.Instantiate(*TunnelPrefab);
    TunnelGenerator = Ref<tr::TunnelGenerator>(tunnel.GetComponent<tr::TunnelGenerator>());
    PublishCourse();
}

void GameManager::ShowMenuTunnel() {
    Random::Global().Seed(static_cast<int>(std::trunc(engine().time().time)));
    Round = Random::Global().Range(50, 200);
    // The menu course keeps whatever the bonus flag holds.
    const LevelParams course{Round, BonusRound(), Round};
    ReplaceTunnel();
    // The plan seeds the engine's generator with the course's seed, and the run's own draws
    // (the obstacles' first activations) go on from where planning left it.
    TunnelGenerator->PlaceLevel(TunnelGenerator->Plan(course, Random::Global()));
    PlayerController->ResetPlayer(false, true);
}

void GameManager::StartGame(int level) {
    const LevelParams params{level, IsBonusLevel(level), level};
    SetBonusRound(params.bonus);
    if (level == 0) archon().UIController().ShowTutorials();
    Round = level;
    IsGameOver = false;
    GameStarted = true;
    level_start_time_ = engine().time().time;
    record_beaten_ = false;
    archon().InputBlockTimer = 1.0f;
    ReplaceTunnel();
    TunnelGenerator->PlaceLevel(TunnelGenerator->Plan(params, Random::Global()));
    PlayerController->ResetPlayer(true, false);
    engine().analytics().LevelStarted(std::to_string(ShownLevel(level)));
    if (OnLevelStarted) OnLevelStarted(level);
}

void GameManager::SetGhostsOn(bool on) {
    GhostsOn = on;
    if (!on && Ghost) Ghost->End();
}

void GameManager::GameOver(bool success) { EndRun(success, engine().inFixedStep()); }

void GameManager::EndRun(bool success, bool before_input) {
    if (IsGameOver) return;
    if (PlayerController) PlayerController->EndRun();
    if (TunnelGenerator) {
        if (auto* obstacles = TunnelGenerator->gameObject().GetComponent<ObstacleGenerator>())
            obstacles->StopAllSpinAudio();
    }
    GameStarted = false;
    IsGameOver = true;
    archon().InputBlockTimer = 1000000.0f;
    if (success) SetRings(SaturatingAdd(Rings(), PlayerController->GetTotalRingsWithBonus()));
    if (success)
        record_beaten_ =
            records_.Offer(Round, PlayerController->TotalRings(),
                           engine().time().time - level_start_time_, engine().records());
    archon().UIController().ShowGameOver(success, before_input);
    if (record_beaten_ && OnRecordBeaten) OnRecordBeaten(Round);
    engine().analytics().LevelFinished(std::to_string(ShownLevel(Round)), success,
                                       static_cast<float>(PlayerController->TotalRings()));
    // Keep the rings just won even if the game is closed on the round-over screen.
    if (success) SaveGame();
}

void GameManager::NextRound() {
    // The last level has no next one: it is played again (and a best round beyond it could
    // not be loaded back).
    Round = Round < kLastLevel ? Round + 1 : kLastLevel;
    if (Round > BestRound) BestRound = Round;
    SaveGame();
    StartGame(Round);
}

void GameManager::SaveGame() {
    KeyValueStore& store = engine().store();
    StoreBatch batch(store);  // all keys or none
    store.SetInt(store_keys::kBestRound, BestRound);
    store.SetInt(store_keys::kSkinInUse, SkinInUse);
    store.SetInt(store_keys::kRings, Rings());
    for (int i = 0; i < kSkinCount; ++i)
        store.SetInt(store_keys::Skin(i), OwnedSkins[static_cast<size_t>(i)]);
    saved_ = Snapshot();
}

void GameManager::LoadGame() {
    KeyValueStore& store = engine().store();
    // Stored values the game never writes would crash or corrupt it: keep the default.
    auto reject = [](const char* key, int value) {
        Log::Warning(std::string("ignoring saved \"") + key + "\" = " + std::to_string(value) +
                     " (out of range)");
    };
    if (store.HasKey(store_keys::kSkinInUse)) {
        const int skin = store.GetInt(store_keys::kSkinInUse);
        int models = kSkinCount;
        if (PlayerController && PlayerController->SkinCount() > 0)
            models = std::min(models, PlayerController->SkinCount());
        if (skin >= 0 && skin < models)
            SkinInUse = skin;
        else
            reject(store_keys::kSkinInUse, skin);
    }
    if (store.HasKey(store_keys::kRings)) {
        const int rings = store.GetInt(store_keys::kRings);
        if (rings >= 0)
            SetRings(rings);
        else
            reject(store_keys::kRings, rings);
    }
    for (int i = 0; i < kSkinCount; ++i) {
        const std::string key = store_keys::Skin(i);
        if (!store.HasKey(key)) continue;
        // A skin is owned (1) or not (0); any other flag could never be bought or worn.
        const int owned = store.GetInt(key);
        if (owned == 0 || owned == 1)
            OwnedSkins[static_cast<size_t>(i)] = owned;
        else
            reject(key.c_str(), owned);
    }
    // The skin worn must be one the player owns.
    if (SkinInUse != 0 && OwnedSkins[static_cast<size_t>(SkinInUse)] == 0) {
        Log::Warning(std::string("ignoring saved \"") + store_keys::kSkinInUse +
                     "\" = " + std::to_string(SkinInUse) + " (a skin not owned)");
        SkinInUse = 0;
    }
    if (store.HasKey(store_keys::kBestRound)) {
        const int best = store.GetInt(store_keys::kBestRound);
        if (best >= 0 && best <= kLastLevel)
            BestRound = best;
        else
            reject(store_keys::kBestRound, best);
    }
    loaded_ = true;
    saved_ = Snapshot();
}

}  // namespace tr
