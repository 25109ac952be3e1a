#include <iostream>

#include "app/commands.h"
#include "app/game_app.h"
#include "app/quit_signals.h"

namespace tr {

int RunGameCommand(const Options& options) {
    CatchQuitSignals();
    GameApp app(options);
    if (!app.Init()) return 1;
    return options.headless ? app.RunHeadless() : app.RunWindowed();
}

}  // namespace tr
