#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "app/autopilot.h"
#include "app/quit_signals.h"
#include "app/replay.h"
#include "app/sdl_front_end.h"
#include "content/game_scene.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/openal_sound_device.h"
#include "platform/sqlite_store.h"
#include "runner/player_controller.h"
#include "track/tunnel_generator.h"
#include "track/level.h"
#include "ui/ui_controller.h"

namespace tr {

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    Quit();
    engine_.reset();
    Log::CloseFile();
}

bool GameApp::Init() {
    data_dir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(data_dir_, ec);
    const bool have_dir = std::filesystem::is_directory(data_dir_, ec);
    if (have_dir && !Log::OpenFile(data_dir_ + "/tunnel-runner.log"))
        Log::Warning("cannot write the log file in " + data_dir_);
    if (!have_dir) Log::Warning("cannot create the data directory " + data_dir_);

    engine_ = std::make_unique<Engine>();
    // SqliteStore falls back to memory (with one warning) when the folder is not writable.
    engine_->SetStore(std::make_unique<SqliteStore>(data_dir_ + "/progress.db"));
    engine_->SetAnalytics(std::make_unique<JsonlAnalytics>(data_dir_ + "/analytics.jsonl"));
    // OpenAL Soft, or silence after one warning when no audio device opens.
    engine_->SetSoundDevice(OpenAlSoundDevice::CreateOrNull());

    AppSettings& settings = engine_->settings();
    settings.platform = options_.platform;
    settings.systemLanguage =
        options_.language.empty() ? LanguageFromEnvironment() : options_.language;

    BuildGameScene(*engine_);
    if (options_.autoplay) autopilot_ = std::make_unique<Autopilot>();
    if (!options_.record.empty()) {
        recorder_ = std::make_unique<ReplayWriter>();
        std::string error;
        if (!recorder_->Open(options_.record, options_.level, options_.dt, error)) {
            Log::Error(error);
            return false;
        }
    }
    return true;
}

void GameApp::Frame(float dt) {
    if (autopilot_) autopilot_->Feed(*engine_);  // over whatever the keyboard gave
    if (recorder_) {
        InputFrame input = InputFrame::From(engine_->input());
        input.dt = std::min(dt, Time::kMaxFrame);  // what the engine will play
        recorder_->Add(input);
    }
    engine_->Tick(dt);
    ++frame_;
    // The scene starts in the first frame (menu course); the requested level replaces it.
    if (options_.level && !level_started_) {
        level_started_ = true;
        Archon::Instance().UIController().EnterLevel(LevelIndexFromShown(*options_.level));
    }
    WatchRun();
}

void GameApp::ReplayFrame(const InputFrame& input) {
    engine_->input().BeginFrame();
    input.ApplyTo(engine_->input());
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
    }
}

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
    if (Archon::Exists()) {
        GameManager& manager = Archon::Instance().GameManager();
        if (manager.HasUnsavedProgress()) manager.SaveGame();
    }
}

namespace {

// SIGINT or SIGTERM: said once in the log, then the run ends like a quit.
bool StopRequested() {
    static bool said = false;
    const int signal = QuitSignal();
    if (signal && !said) {
        said = true;
        Log::Info(std::string("stopping on ") + QuitSignalName(signal));
    }
    return signal != 0;
}

bool WriteScreenshot(SdlFrontEnd& front_end, const std::string& path) {
    std::string error;
    if (front_end.SaveScreenshot(path, error)) return true;
    Log::Error("cannot write the screenshot: " + error);
    return false;
}

// A new file name in the data directory, from the local time.
std::string ScreenshotPath(const std::string& dir) {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string path = dir + "/screenshot-" + stamp + ".png";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = dir + "/screenshot-" + stamp + "-" + std::to_string(n) + ".png";
    return path;
}

}  // namespace

int GameApp::RunHeadless() {
    SdlFrontEnd front_end(*engine_);
    std::string error;
    const bool rendering =
        !options_.no_render && front_end.Open({true, options_.width, options_.height}, error);
    if (!rendering && !options_.no_render)
        Log::Warning("no offscreen rendering (" + error + "): the game runs without pictures");

    const long frames = options_.frames.value_or(kDefaultHeadlessFrames);
    for (long i = 0; i < frames && !Stopping(); ++i) {
        engine_->input().BeginFrame();
        Frame(options_.dt);
    }
    if (in_run_) PrintResult("unfinished", run_rings_);
    int code = 0;
    if (!options_.screenshot.empty()) {
        if (!rendering) {
            Log::Error("cannot write the screenshot " + options_.screenshot +
                       ": nothing was rendered");
            code = 1;
        } else if (!WriteScreenshot(front_end, options_.screenshot)) {
            code = 1;
        }
    }
    Quit();
    return code;
}

bool GameApp::Stopping() {
    return StopRequested() || (options_.runs && runs_ended_ >= *options_.runs);
}

int GameApp::RunReplay(const Replay& replay) {
    if (replay.version != TUNNEL_VERSION)
        Log::Warning("the replay was recorded by version " + replay.version + ", this is " +
                     TUNNEL_VERSION + ": the run may go differently");
    options_.level = replay.level;
    options_.dt = replay.dt;
    std::string error;
    SdlFrontEnd front_end(*engine_);
    // Pictures only when one is asked for: the outcome does not depend on them.
    if (!options_.screenshot.empty() &&
        !front_end.Open({true, options_.width, options_.height}, error)) {
        Log::Error("cannot write the screenshot " + options_.screenshot + ": " + error);
        return 1;
    }
    ReplayCursor cursor(replay);
    const long frames = std::min(replay.length, options_.frames.value_or(replay.length));
    for (long i = 0; i < frames && !Stopping(); ++i) ReplayFrame(cursor.Next());
    if (in_run_) PrintResult("unfinished", run_rings_);
    std::printf("replay frames=%ld runs=%ld\n", frame_, runs_ended_);
    int code = 0;
    if (!options_.screenshot.empty() && !WriteScreenshot(front_end, options_.screenshot)) code = 1;
    Quit();
    return code;
}

int GameApp::RunWindowed() {
    SdlFrontEnd front_end(*engine_);
    std::string error;
    if (!front_end.Open({false, options_.width, options_.height}, error)) {
        Log::Error(front_end.noDisplay() ? error : error + " (no display? try --headless)");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frame = 0;
    bool quit = false;
    while (!quit) {
        engine_->input().BeginFrame();
        const FrontEndRequests req = front_end.PumpEvents();
        if (req.fullscreen) front_end.ToggleFullscreen();
        const bool asked = req.quit || Stopping();
        quit = asked;
        if (!quit) {
            const auto now = Clock::now();
            Frame(std::chrono::duration<float>(now - last).count());
            last = now;
            ++frame;
            if (req.screenshot) {
                const std::string path = ScreenshotPath(data_dir_);
                if (WriteScreenshot(front_end, path)) Log::Info("screenshot saved to " + path);
            }
            quit = options_.frames && frame >= *options_.frames;
        }
        if (quit && !options_.screenshot.empty()) {
            // The shown frame's buffer is gone after the swap: draw the same state again.
            if (frame == 0 || asked) engine_->renderer()->Render(engine_->scene());
            if (!WriteScreenshot(front_end, options_.screenshot)) {
                Quit();
                return 1;
            }
        }
        front_end.Present();
    }
    Quit();
    return 0;
}

}  // namespace tr
