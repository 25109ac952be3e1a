// tunnel-runner: the game, headless runs and the designers' course printout.
#include <iostream>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
    tr::Options options;
    if (auto code = tr::ParseOptions(argc, argv, options, std::cout, std::cerr)) return *code;

    if (options.course) {
        std::cerr << "tunnel-runner: course is not available yet\n";
        return 2;
    }
    if (options.autoplay) {
        std::cerr << "tunnel-runner: --autoplay is not available yet\n";
        return 2;
    }
    if (!options.screenshot.empty()) {
        std::cerr << "tunnel-runner: --screenshot is not available yet\n";
        return 2;
    }
    if (!options.headless) {
        std::cerr << "tunnel-runner: the window is not available yet; use --headless\n";
        return 2;
    }

    tr::GameApp app(options);
    if (!app.Init()) return 1;
    return app.RunHeadless();
}
