#include <iostream>

#include "app/commands.h"
#include "app/game_app.h"
#include "app/quit_signals.h"
#include "app/replay.h"

namespace tr {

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
    GameApp app(options);
    if (!app.Init()) return 1;
    if (replay) return app.RunReplay(*replay);
    return options.headless ? app.RunHeadless() : app.RunWindowed();
}

}  // namespace tr
