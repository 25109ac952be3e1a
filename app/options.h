#pragma once
// The command line.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/app_settings.h"

namespace tr {

struct Options {
    bool headless = false;
    bool no_render = false;              // headless without drawing: the game alone, much faster
    std::optional<long> frames;          // stop after this many frames
    float dt = 1.0f / 60.0f;             // fixed frame time of the headless run
    std::optional<int> level;            // as shown to the player: 1 is the first level
    std::optional<float> startDistance;  // headless: the level starts this far along its track
    bool autoplay = false;
    std::optional<long> runs;      // stop after this many runs have ended (won or lost)
    std::optional<int> lastLevel;  // stop once a run of this level (as shown) has ended
    // Long runs: a memory line after each run, and after two lost tries at one level the
    // next one is picked, as from the level select.
    bool soak = false;
    std::string record;            // write the input to this replay file
    std::string replay;            // play this replay file headless
    std::string screenshot;        // PNG of the last frame
    std::optional<uint64_t> fuzz;  // random input from this seed, rules checked each frame
    int width = 720, height = 1280;
    std::string dataDir;   // empty: the default
    std::string language;  // empty: the system's
    PlatformId platform = PlatformId::Desktop;
    // --quality: Auto (the level follows the frame rate) or a fixed level, 0 Low to 3 Ultra.
    // Unset, the game starts as it does for its platform (Auto on desktops, High on phones).
    struct Quality {
        bool automatic = false;
        int level = 2;
    };
    std::optional<Quality> quality;
    // `course` subcommand.
    bool course = false;
    bool json = false;
    std::string svg;  // draw the course to this SVG file instead of printing it
};

// Parses argv. Returns an exit code when the program should stop now (0 after --help or
// --version, 2 after a bad argument, with one line on `err`), or nothing to go on.
std::optional<int> ParseOptions(int argc, const char* const* argv, Options& out,
                                std::ostream& stdout_stream, std::ostream& err);

// $XDG_DATA_HOME/tunnel-runner, else ~/.local/share/tunnel-runner.
std::string DefaultDataDir();

}  // namespace tr
