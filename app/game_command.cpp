#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/commands.h"
#include "app/fuzz.h"
#include "app/game_app.h"
#include "app/quit_signals.h"
#include "app/replay.h"
#include "app/sdl_driver_preload.h"

namespace tr {
namespace {

// A fuzz run starts from no saved progress unless a data directory is given.
int RunFuzzCommand(Options options) {
    std::string temp;
    if (options.dataDir.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tunnel-runner-fuzz-XXXXXX").string();
        // mkdtemp() replaces the X's inside the string itself, so pattern holds the real directory
        // name afterwards.
        if (!::mkdtemp(pattern.data())) {
            std::cerr << "tunnel-runner: cannot make a temporary data directory\n";
            return 1;
        }
        temp = options.dataDir = pattern;
        std::cout << "fuzz saved rings=" << PrepareFuzzSave(temp, *options.fuzz) << "\n";
    }
    int code = 1;
    {
        // The inner scope destroys the app, which saves progress and closes its log in the data
        // directory, before that directory is removed. A directory given by the user leaves temp
        // empty and is kept.
        GameApp app(options);
        if (app.Init()) code = RunFuzz(app, *options.fuzz);
    }
    std::error_code ec;
    if (!temp.empty()) std::filesystem::remove_all(temp, ec);
    return code;
}

}  // namespace

int RunGameCommand(const Options& options) {
    std::optional<Replay> replay;
    if (!options.replay.empty()) {
        std::string error;
        replay = LoadReplay(options.replay, error);
        if (!replay) {
            std::cerr << "tunnel-runner: " << error << "\n";
            return 2;
        }
    }
    CatchQuitSignals();
    // A headless run's offscreen window loads the GL driver: it loads while the scene is built.
    if (options.headless && !options.no_render) driver_preload::Start();
    if (options.fuzz) return RunFuzzCommand(options);
    GameApp app(options);
    if (!app.Init(replay ? &*replay : nullptr)) return 1;
    if (replay) return app.RunReplay(*replay);
    return options.headless ? app.RunHeadless() : app.RunWindowed();
}

}  // namespace tr
