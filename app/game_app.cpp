#include "app/game_app.h"

#include <filesystem>

#include "content/game_scene.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sqlite_store.h"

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

    AppSettings& settings = engine_->settings();
    settings.platform = options_.platform;
    settings.systemLanguage = options_.language.empty() ? LanguageFromEnvironment() : options_.language;

    BuildGameScene(*engine_);
    return true;
}

void GameApp::Frame(float dt) {
    engine_->Tick(dt);
    // The scene starts in the first frame (menu course); the requested level replaces it.
    if (options_.level && !level_started_) {
        level_started_ = true;
        Archon::Instance().StartGame(*options_.level - 1);
    }
}

void GameApp::Quit() {
    if (quit_ || !engine_) return;
    quit_ = true;
    if (Archon::Exists()) {
        GameManager& manager = Archon::Instance().GameManager();
        if (manager.HasUnsavedProgress()) manager.SaveGame();
    }
}

int GameApp::RunHeadless() {
    const long frames = options_.frames.value_or(kDefaultHeadlessFrames);
    for (long i = 0; i < frames; ++i) {
        engine_->input().BeginFrame();
        Frame(options_.dt);
    }
    Quit();
    return 0;
}

}  // namespace tr
