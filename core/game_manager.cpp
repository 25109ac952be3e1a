#include "core/game_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "core/archon.h"
#include "core/store_keys.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "runner/player_controller.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr {

Archon& GameManager::archon() const {
    Archon* own = gameObject().GetComponent<Archon>();
    assert(own && "the game manager sits on the application object");
    return *own;
}

void GameManager::SetRings(int value) {
    _Rings = value;
    archon().UIController().UpdateOwnedRings(value);
}

void GameManager::Start() {
    StartTime = static_cast<float>(engine().time().time);
    LoadGame();
    engine().store().SetInt(store_keys::kRuns, Runs);
    ShowMenuTunnel();
}

void GameManager::Update() {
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

void GameManager::ReplaceTunnel() {
    Scene& scene = this->scene();
    // At once, not at the end of the frame: the new level must not see the old one's objects.
    if (TunnelGenerator) scene.DestroyImmediate(TunnelGenerator->gameObject());
    GameObject& tunnel = scene.Instantiate(*TunnelPrefab);
    TunnelGenerator = Ref<tr::TunnelGenerator>(tunnel.GetComponent<tr::TunnelGenerator>());
}

void GameManager::ShowMenuTunnel() {
    Random::Global().Seed(static_cast<int>(std::trunc(engine().time().time)));
    Round = Random::Global().Range(50, 200);
    // The menu course keeps whatever the bonus flag holds.
    const LevelParams course{Round, BonusRound(), Round};
    Random::Global().Seed(course.seed);
    ReplaceTunnel();
    TunnelGenerator->Generate(course);
    PlayerController->ResetPlayer(false, true);
}

void GameManager::StartGame(int level) {
    const LevelParams params{level, IsBonusLevel(level), level};
    SetBonusRound(params.bonus);
    if (level == 0) archon().UIController().ShowTutorials();
    Round = level;
    Random::Global().Seed(params.seed);
    IsGameOver = false;
    GameStarted = true;
    archon().InputBlockTimer = 1.0f;
    ReplaceTunnel();
    TunnelGenerator->Generate(params);
    PlayerController->ResetPlayer(true, false);
    engine().analytics().LevelStarted(std::to_string(ShownLevel(level)));
}

void GameManager::GameOver(bool success) {
    if (IsGameOver) return;
    if (TunnelGenerator) {
        if (auto* obstacles = TunnelGenerator->gameObject().GetComponent<ObstacleGenerator>())
            obstacles->StopAllSpinAudio();
    }
    GameStarted = false;
    IsGameOver = true;
    archon().InputBlockTimer = 1000000.0f;
    if (success) SetRings(SaturatingAdd(Rings(), PlayerController->GetTotalRingsWithBonus()));
    archon().UIController().ShowGameOver(success);
    engine().analytics().LevelFinished(std::to_string(ShownLevel(Round)), success,
                                       static_cast<float>(PlayerController->TotalRings()));
    // Keep the rings just won even if the game is closed on the round-over screen.
    if (success) SaveGame();
}

void GameManager::NextRound() {
    Round = Round + 1;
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
        if (store.HasKey(key)) OwnedSkins[static_cast<size_t>(i)] = store.GetInt(key);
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
