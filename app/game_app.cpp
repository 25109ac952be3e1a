#include "app/game_app.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/autopilot.h"
#include "app/device_backends.h"
#include "app/replay.h"
#include "app/run_fingerprint.h"
#include "content/game_scene.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/openal_sound_device.h"
#include "runner/player_controller.h"
#include "track/level.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

// VmRSS of this process, 0 when it cannot be read.
long ResidentKilobytes() {
    // The scan stops at the first line that yields a number; if none does, kb keeps its 0, the
    // same answer as for a file that cannot be opened.
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)) {}

// Saving needs a live engine, so Quit() runs before the reset. The log closes last, so it stays
// open during the engine's teardown.
GameApp::~GameApp() {
    Quit();
    engine_.reset();
    Log::CloseFile();
}

bool GameApp::Init(const Replay* replay) {
    data_dir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(data_dir_, ec);
    const bool have_dir = std::filesystem::is_directory(data_dir_, ec);
    if (have_dir && !Log::OpenFile(data_dir_ + "/tunnel-runner.log"))
        Log::Warning("cannot write the log file in " + data_dir_);
    if (!have_dir) Log::Warning("cannot create the data directory " + data_dir_);

    engine_ = std::make_unique<Engine>();
    if (replay) {
        // A replay starts from the saved game its run started from, and plays in memory: the
        // player's own saved game is neither read nor changed.
        auto store = std::make_unique<MemoryStore>();
        for (const auto& [key, value] : replay->saved) store->SetInt(key, value);
        engine_->SetStore(std::move(store));
    } else {
        engine_->SetStore(MakeProgressStore(data_dir_));
        engine_->SetRecords(MakeRecordsTable(data_dir_));
    }
    engine_->SetAnalytics(MakeAnalytics(data_dir_));
    // OpenAL Soft, or silence after one warning when no audio device opens.
    engine_->SetSoundDevice(OpenAlSoundDevice::CreateOrNull());

    AppSettings& settings = engine_->settings();
    settings.platform = options_.platform;
    settings.systemLanguage =
        options_.language.empty() ? LanguageFromEnvironment() : options_.language;

    BuildGameScene(*engine_);
    // The command line's quality wins over the one the scene starts with.
    if (options_.quality) {
        settings.qualityAuto = options_.quality->automatic;
        if (!settings.qualityAuto) settings.qualityLevel = options_.quality->level;
    }
    if (options_.autoplay) autopilot_ = std::make_unique<Autopilot>();
    if (!options_.record.empty()) {
        recorder_ = std::make_unique<ReplayWriter>();
        std::string error;
        if (!recorder_->Open(options_.record, options_.level, options_.dt,
                             ReadSavedGame(engine_->store()), error)) {
            Log::Error(error);
            return false;
        }
    }
    return true;
}

void GameApp::Frame(float dt) {
    if (autopilot_) autopilot_->Feed(*engine_);  // over whatever the keyboard gave
    if (recorder_) {
        InputFrame input = InputFrame::From(engine_->input(), engine_->screen());
        input.dt = std::min(dt, Time::kMaxFrame);  // what the engine will play
        recorder_->Add(input);
    }
    engine_->Tick(dt);
    ++frame_;
    // The scene starts in the first frame (menu course); the requested level replaces it.
    if (options_.level && !level_started_) {
        level_started_ = true;
        Archon::Instance().UIController().EnterLevel(LevelIndexFromShown(*options_.level));
        // Further along the track, short of the finish (a picture of a stretch of course).
        GameManager& manager = Archon::Instance().GameManager();
        if (options_.startDistance && manager.TunnelGenerator && manager.PlayerController)
            manager.PlayerController->Distance = std::min(
                *options_.startDistance, manager.TunnelGenerator->GetMaxDistance() - 250.0f);
    }
    WatchRun();
    if (recorder_) {
        recorder_->AddState(RunFingerprint(*engine_));
        if (!recorder_->error().empty() && !record_failure_said_) {
            record_failure_said_ = true;  // the game goes on; the exit code says it
            Log::Error(recorder_->error());
        }
    }
}

bool GameApp::FinishRecording() {
    if (!recorder_) return true;
    const bool ok = recorder_->Close();
    if (!ok && !record_failure_said_) {
        record_failure_said_ = true;
        Log::Error(recorder_->error());
    }
    return ok;
}

void GameApp::ReplayFrame(const InputFrame& input) {
    engine_->input().BeginFrame();
    input.ApplyTo(engine_->input());
    engine_->screen() = input.screen;
    Frame(input.dt);
}

void GameApp::WatchRun() {
    if (!Archon::Exists()) return;
    const GameManager& manager = Archon::Instance().GameManager();
    const PlayerController* player = manager.PlayerController.get();
    if (!player) return;
    if (manager.GameStarted) {
        in_run_ = true;
        // A lost run ends at 0: keep what the runner held before the last hit.
        run_rings_ = player->TotalRings();
        finishing_ = player->IsWinSequence();
        return;
    }
    if (in_run_ && manager.IsGameOver) {
        in_run_ = false;
        ++runs_ended_;
        // Only the win sequence ends in a won game over.
        const bool won = finishing_ || player->IsWinSequence();
        PrintResult(won ? "won" : "lost", won ? player->TotalRings() : run_rings_);
        const int64_t shown = ShownLevel(manager.Round);
        if (options_.lastLevel && shown >= *options_.lastLevel) last_level_done_ = true;
        lost_in_a_row_ = won ? 0 : lost_in_a_row_ + 1;
        if (options_.soak) {
            std::printf("memory level=%lld rss_kb=%ld\n", static_cast<long long>(shown),
                        ResidentKilobytes());
            std::fflush(stdout);
            if (lost_in_a_row_ >= kSoakTries && !last_level_done_) {
                // What a player stuck at a level does: pick the next one from the level select.
                lost_in_a_row_ = 0;
                Log::Info("level " + std::to_string(shown) + " lost " + std::to_string(kSoakTries) +
                          " times: on to the next");
                UIController& ui = Archon::Instance().UIController();
                ui.HideRoundOver();
                ui.EnterLevel(manager.Round + 1);
            }
        }
    }
}

// Needs a live PlayerController, which WatchRun() has checked before calling. Without a track the
// finish prints as 0.0.
void GameApp::PrintResult(const char* outcome, int rings) {
    const GameManager& manager = Archon::Instance().GameManager();
    const PlayerController& player = *manager.PlayerController;
    const TunnelGenerator* track = manager.TunnelGenerator.get();
    std::printf("result level=%lld outcome=%s rings=%d distance=%.1f finish=%.1f frame=%ld\n",
                static_cast<long long>(ShownLevel(manager.Round)), outcome, rings,
                static_cast<double>(player.Distance),
                track ? static_cast<double>(track->GetMaxDistance()) : 0.0, frame_);
    std::fflush(stdout);
}

void GameApp::Quit() {
    if (quit_ || !engine_) return;
    quit_ = true;
    SaveProgress();
    engine_->store().WritePending();  // what a locked file or a full disk kept back
}

void GameApp::Interrupt() {
    SaveProgress();
    if (Archon::Exists()) Archon::Instance().UIController().PauseForInterruption();
}

void GameApp::SaveProgress() {
    if (!engine_ || !Archon::Exists()) return;
    GameManager& manager = Archon::Instance().GameManager();
    if (manager.HasUnsavedProgress()) manager.SaveGame();
}

}  // namespace tr
