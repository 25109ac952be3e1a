// tunnel-runner: the game, headless runs and the designers' course printout.
#include <iostream>

#include "app/commands.h"
#include "app/options.h"
#include "app/sanitizer_defaults.h"

int main(int argc, char** argv) {
    tr::Options options;
    if (auto code = tr::ParseOptions(argc, argv, options, std::cout, std::cerr)) return *code;
    return options.course ? tr::RunCourseCommand(options) : tr::RunGameCommand(options);
}
