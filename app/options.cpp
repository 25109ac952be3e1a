/*
 * Turns the command line into an Options, or refuses it with one line on the error stream before
 * any game starts. CLI11 gathers the numbers as plain text, and the helpers then parse each one
 * against its own range, most of them returning an empty string for success and the reason
 * otherwise. ParseOptions returns nothing when the program should go on, 0 after help or version,
 * and 2 after a mistake. The order of its checks matters: empty values are refused first, the
 * subcommand's level is merged before levels are parsed, and --replay and --fuzz switch headless
 * on only after the checks that ask whether it was typed.
 */
#include "app/options.h"

#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <ostream>
#include <utility>

namespace tr {

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset. With neither variable usable, the
    // directory is a hidden one under the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/tunnel-runner";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tunnel-runner";
    return ".tunnel-runner";
}

namespace {

bool AllDigits(const std::string& s) {
    // The empty text needs its own test, since all_of is true for an empty range. The character is
    // taken as unsigned because isdigit is undefined for negative values.
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A whole number in [lo, hi]; empty when it is one, else why not.
std::string ParseWhole(const std::string& text, long long lo, long long hi, long long& value) {
    const std::string range = "a whole number from " + std::to_string(lo) + " to " +
                              std::to_string(hi) + ", got '" + text + "'";
    const bool sign = !text.empty() && (text[0] == '-' || text[0] == '+');
    // One leading sign is let through so that "-5" reaches the range check and is told it "must
    // be" in range, while "5x" or "--5" is told what was "expected".
    if (!AllDigits(sign ? text.substr(1) : text)) return "expected " + range;
    // strtoll sets errno on overflow but never clears it, so an older ERANGE would otherwise
    // refuse a good number.
    errno = 0;
    value = std::strtoll(text.c_str(), nullptr, 10);
    // On overflow strtoll returns the nearest limit, which would pass when hi is that same limit,
    // as it is for --fuzz; only ERANGE tells the two apart. The value may have been written even
    // on failure, so callers use it only after an empty result.
    if (errno == ERANGE || value < lo || value > hi) return "must be " + range;
    return "";
}

// "720x1280" (or "720X1280"), each side 64 to 8192 pixels.
std::string ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find_first_of("xX");
    // "720x1280" splits at index 3 into "720" and "1280". Without an x the second part is empty,
    // and in "1x2x3" it is "2x3"; the digit test refuses both. It also refuses signs, which
    // ParseWhole alone would take.
    const std::string a = text.substr(0, x), b = x == std::string::npos ? "" : text.substr(x + 1);
    if (!AllDigits(a) || !AllDigits(b)) return "expected WxH, e.g. 720x1280, got '" + text + "'";
    long long side_w = 0, side_h = 0;
    if (!ParseWhole(a, 64, 8192, side_w).empty() || !ParseWhole(b, 64, 8192, side_h).empty())
        return "each side must be 64 to 8192 pixels, got '" + text + "'";
    // Both sides are stored only once both have passed, so a refused size leaves the defaults in
    // place.
    w = static_cast<int>(side_w);
    h = static_cast<int>(side_h);
    return "";
}

// A number written in decimal, the whole text; strtod alone would also take leading spaces
// and hexadecimal ("0x10" is 16).
bool ParseDecimal(const std::string& text, double& value) {
    // The index of the first character after an optional sign, so that "-0x10" is caught as
    // hexadecimal like "0x10".
    const size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // An empty text has to stop here: strtod would convert nothing and leave end on the
    // terminator, which the last line takes for success.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) ||
        text.compare(digits, 2, "0x") == 0 || text.compare(digits, 2, "0X") == 0)
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // Text left over, as in "0.5s", means failure. strtod also accepts "inf" and "nan", so callers
    // must check the range themselves.
    return *end == '\0';
}

// The fixed frame time: the engine clamps frames at 0.1 s, and under a millisecond nothing
// would move on screen.
std::string ParseFrameTime(const std::string& text, float& dt) {
    constexpr double kMin = 0.001, kMax = 0.1;
    const std::string range = "from 0.001 to 0.1 seconds, got '" + text + "'";
    double v = 0;
    if (!ParseDecimal(text, v)) return "expected a number of seconds " + range;
    // Written as a negated "inside the range" because every comparison with NaN is false; testing
    // v < kMin || v > kMax would let "nan" through.
    if (!(v >= kMin && v <= kMax)) return "must be " + range;
    dt = static_cast<float>(v);
    return "";
}

// A PNG file the program can write: refused before the run rather than after it.
std::string CheckScreenshotPath(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    // The extension is compared in lower case, so "shot.PNG" passes. A file named just ".png" has
    // no extension by the library's rules and is refused.
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext != ".png") return "pictures are PNG: give a name ending in .png, got '" + path + "'";
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "'" + path + "' is a directory";
    // A bare "shot.png" has an empty parent path, which is not a directory to the library, so the
    // current directory stands in for it.
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(dir, ec)) return "no directory '" + dir.string() + "' to write it in";
    // Opening tells what permission bits do not (a read-only file system, /proc, root).
    const bool existed = fs::exists(file, ec);
    // An existing picture is opened without O_TRUNC and keeps its contents if the run never gets
    // to write a new one. A new file is made with O_EXCL, so the open fails if something else
    // created it in the meantime.
    const int fd = ::open(path.c_str(), O_WRONLY | (existed ? 0 : O_CREAT | O_EXCL), 0644);
    if (fd < 0) return "cannot write '" + path + "': " + std::strerror(errno);
    ::close(fd);
    // Only a file this probe created is removed again; the player's existing picture stays.
    if (!existed) ::unlink(path.c_str());
    return "";
}

// What an option of this type name takes, for the line refusing an empty value.
std::string ValueWanted(const std::string& type_name) {
    // The keys must match the type_name texts given in ParseOptions. A type without an entry here,
    // such as LEVEL, gets the general wording at the end.
    static const std::pair<const char*, const char*> kWanted[] = {
        {"INT", "a whole number"},
        {"SEED", "a whole number"},
        {"SECONDS", "a number of seconds"},
        {"UNITS", "a distance from 0 to 1000000"},
        {"FILE", "a file name"},
        {"DIR", "a directory"},
        {"WxH", "WxH, e.g. 720x1280"},
        {"CODE", "a language code such as en or de"},
        {"NAME", "desktop, android or ios"},
    };
    for (const auto& [name, wanted] : kWanted)
        if (type_name == name) return wanted;
    return "a value";
}

// A language code such as "en", "de" or "pt-BR".
bool IsLanguageCode(const std::string& text) {
    // "pt-BR" splits at index 2 into "pt" and "BR". With no separator the whole text is the
    // language. Only the first separator splits, so "zh-Hant-TW" leaves "Hant-TW" as the region
    // and fails on its hyphen.
    const size_t sep = text.find_first_of("-_");
    const std::string lang = text.substr(0, sep);
    auto alpha = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
    };
    if (lang.size() < 2 || lang.size() > 3 || !alpha(lang)) return false;
    if (sep == std::string::npos) return true;
    const std::string region = text.substr(sep + 1);
    return region.size() >= 2 && region.size() <= 8 &&
           std::all_of(region.begin(), region.end(),
                       [](unsigned char c) { return std::isalnum(c); });
}

// "auto", or a quality level's name in lower case ("low" ... "ultra").
bool ParseQuality(const std::string& text, Options::Quality& out) {
    // Only the level names are put in lower case, not the text, so "high" matches and "High" does
    // not. When nothing matches, out is left as it was.
    if (text == "auto") {
        out = {.automatic = true};
        return true;
    }
    for (int level = 0; level < AppSettings::kQualityLevels; ++level) {
        std::string name = AppSettings::QualityName(level);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (text == name) {
            out = {.automatic = false, .level = level};
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, Options& out, std::ostream& sout,
                                std::ostream& err) {
    CLI::App app{"Tunnel Runner: run along a weaving tunnel, collect rings, dodge obstacles.",
                 "tunnel-runner"};
    app.set_version_flag("--version", std::string("tunnel-runner ") + TUNNEL_VERSION);

    // These stay text so that the helpers below can set the ranges and word the errors. An empty
    // string means "not given" from here on, which holds because empty values typed by the user
    // are refused right after parsing.
    std::string level_text, last_level_text, frames_text, runs_text, dt_text, size_text,
        platform_text;
    std::string fuzz_text;
    app.add_flag("--headless", out.headless, "no window: render offscreen, no display needed");
    app.add_flag("--no-render", out.no_render,
                 "headless without drawing (no screenshot): the game alone, much faster");
    app.add_option("--frames", frames_text, "stop after N frames")->type_name("INT");
    app.add_option("--dt", dt_text, "fixed frame time in seconds, 0.001 to 0.1 (default 1/60)")
        ->type_name("SECONDS");
    app.add_option("--level", level_text, "start level N (1 is the first) instead of the menu")
        ->type_name("INT");
    std::string start_text;
    CLI::Option* start_distance =
        app.add_option("--start-distance", start_text,
                       "headless, with --level: start that far along the track (world units)")
            ->type_name("UNITS");
    app.add_flag("--autoplay", out.autoplay, "the built-in pilot plays");
    app.add_option("--runs", runs_text, "stop after N runs have ended (won or lost)")
        ->type_name("INT");
    app.add_option("--last-level", last_level_text,
                   "stop once a run of level N (1 is the first) has ended")
        ->type_name("INT");
    app.add_flag("--soak", out.soak,
                 "print the resident memory after each run; after two lost tries at a level, "
                 "go on to the next");
    app.add_option("--record", out.record, "write the input frame by frame to a replay file")
        ->type_name("FILE");
    app.add_option("--replay", out.replay,
                   "play a replay file headless (its level and frame time) and print the outcome")
        ->type_name("FILE");
    app.add_option("--fuzz", fuzz_text,
                   "headless: random keys, touches, pad and menu presses from seed N, the "
                   "game's rules checked after every frame (default 100000 frames)")
        ->type_name("SEED");
    app.add_option("--screenshot", out.screenshot, "write a PNG of the last frame (a .png name)")
        ->type_name("FILE");
    app.add_option("--size", size_text, "window or offscreen size (default 720x1280)")
        ->type_name("WxH");
    app.add_option("--data-dir", out.dataDir, "where progress.db, analytics.jsonl and the log go")
        ->type_name("DIR");
    app.add_option("--language", out.language, "override the system language (e.g. en, de)")
        ->type_name("CODE");
    app.add_option("--platform", platform_text, "desktop | android | ios")->type_name("NAME");
    std::string quality_text;
    CLI::Option* quality =
        app.add_option("--quality", quality_text,
                       "auto (follows the frame rate) | low | medium | high | ultra")
            ->type_name("LEVEL");

    CLI::App* course = app.add_subcommand("course", "print the generated course of a level");
    std::string course_level;
    // Not required here: a --level before the subcommand counts for it too.
    course->add_option("--level", course_level, "level as shown (1 is the first)")
        ->type_name("INT");
    course->add_flag("--json", out.json, "print one JSON document");
    course->add_option("--svg", out.svg, "draw the course, unrolled along the track, to FILE")
        ->type_name("FILE");

    // CLI11 reports help and version requests as exceptions derived from ParseError, so their
    // handlers must come before the general one, or asking for help would end with exit code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        sout << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        sout << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::CallForVersion&) {
        sout << "tunnel-runner " << TUNNEL_VERSION << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        // For --frames 5 --frames 6 the library's text is replaced by "--frames given 2 times:
        // give it once". Both scopes are searched because the repeated option may belong to the
        // subcommand.
        std::string what = e.what();
        // CLI11 says "At Most 1 required but received 2" for an option given twice.
        for (const CLI::App* scope : std::array<const CLI::App*, 2>{&app, course})
            for (const CLI::Option* o : scope->get_options())
                if (o->get_items_expected_max() == 1 && o->count() > 1)
                    what = o->get_name() + " given " + std::to_string(o->count()) +
                           " times: give it once";
        err << "tunnel-runner: " << what << " (see --help)\n";
        return 2;
    }

    // Gives later refusals the same form and exit code as a parse error. Fields of out may already
    // be filled by then, so a caller that gets a code back must not use them.
    auto fail = [&](const std::string& why) -> std::optional<int> {
        err << "tunnel-runner: " << why << " (see --help)\n";
        return 2;
    };

    // An empty value ('--frames ""') is a mistake, never a request for the default.
    for (const CLI::App* scope : std::array<const CLI::App*, 2>{&app, course})
        for (const CLI::Option* o : scope->get_options())
            if (o->get_items_expected_max() == 1 && o->count() == 1 && o->results()[0].empty())
                return fail(o->get_name() + ": expected " + ValueWanted(o->get_type_name()) +
                            ", got an empty value");

    out.course = course->parsed();
    if (out.course) {
        if (!level_text.empty() && !course_level.empty())
            return fail("course: --level given before and after course: give it once");
        // From here a level typed after the subcommand is treated like one typed before it, and
        // the one check of level_text below serves both.
        if (level_text.empty()) level_text = course_level;
        if (level_text.empty()) return fail("course: --level N is needed (1 is the first level)");
        if (course->count("--svg") && out.svg.empty()) return fail("course: --svg needs a file");
        if (out.json && !out.svg.empty()) return fail("course: give --json or --svg, not both");
    }
    // Each number is parsed once, here, and checked against the range the game can use.
    long long number = 0;
    if (!level_text.empty()) {
        // The upper limit is the largest int, so the cast below cannot lose anything; the lower
        // one refuses 0, as shown levels begin at 1.
        const std::string why = ParseWhole(level_text, 1, std::numeric_limits<int>::max(), number);
        if (!why.empty()) return fail("--level: " + why);
        out.level = static_cast<int>(number);
    }
    if (!frames_text.empty()) {
        const std::string why =
            ParseWhole(frames_text, 1, std::numeric_limits<long>::max(), number);
        if (!why.empty()) return fail("--frames: " + why);
        out.frames = static_cast<long>(number);
    }
    // At this point out.headless holds only what the user typed. --replay and --fuzz turn it on
    // further down, so they are asked for here by their own values.
    if (out.no_render && !out.headless && out.replay.empty() && fuzz_text.empty())
        return fail("--no-render needs --headless");
    if (out.no_render && !out.screenshot.empty())
        return fail("--no-render draws nothing to take a --screenshot of");
    if (!last_level_text.empty()) {
        const std::string why =
            ParseWhole(last_level_text, 1, std::numeric_limits<int>::max(), number);
        if (!why.empty()) return fail("--last-level: " + why);
        out.lastLevel = static_cast<int>(number);
    }
    if (start_distance->count() > 0) {
        // Where a picture of the course is taken: the finish of the longest track is 16000.
        double d = 0;
        if (!ParseDecimal(start_text, d) || !(d >= 0 && d <= 1e6))
            return fail("--start-distance: expected a distance from 0 to 1000000, got '" +
                        start_text + "'");
        // This too needs --headless itself on the command line: --replay or --fuzz has not set the
        // flag yet.
        if (!out.headless || level_text.empty() || out.course)
            return fail("--start-distance needs --headless and --level");
        out.startDistance = static_cast<float>(d);
    }
    if (!runs_text.empty()) {
        const std::string why = ParseWhole(runs_text, 1, std::numeric_limits<long>::max(), number);
        if (!why.empty()) return fail("--runs: " + why);
        out.runs = static_cast<long>(number);
    }
    if (!out.replay.empty()) {
        // The file says what was played and how fast; the input is its own.
        if (out.autoplay) return fail("--replay plays the recorded input: drop --autoplay");
        if (!level_text.empty() || !dt_text.empty() || !size_text.empty())
            return fail(
                "--replay takes the level, the frame time and the screen size from the "
                "file");
        if (!out.record.empty()) return fail("--replay and --record cannot go together");
        // RunGameCommand reads this flag to start loading the GL driver before the scene is built,
        // so a replay has to set it although the user need not.
        out.headless = true;
    }
    if (!fuzz_text.empty()) {
        // Seed 0 is allowed. The limit is the largest signed value, so the cast to unsigned below
        // keeps the number as typed.
        const std::string why =
            ParseWhole(fuzz_text, 0, std::numeric_limits<long long>::max(), number);
        if (!why.empty()) return fail("--fuzz: " + why);
        if (out.autoplay) return fail("--fuzz plays its own input: drop --autoplay");
        if (!out.replay.empty()) return fail("--fuzz and --replay cannot go together");
        if (!out.screenshot.empty()) return fail("--fuzz takes no --screenshot");
        if (!dt_text.empty()) return fail("--fuzz picks its own frame times: drop --dt");
        out.fuzz = static_cast<uint64_t>(number);
        out.headless = true;
    }
    if (!out.screenshot.empty()) {
        // Comes after the rules that forbid --screenshot, because it touches the disk: it opens
        // the file and may create it for a moment.
        const std::string why = CheckScreenshotPath(out.screenshot);
        if (!why.empty()) return fail("--screenshot: " + why);
    }
    if (!dt_text.empty()) {
        const std::string why = ParseFrameTime(dt_text, out.dt);
        if (!why.empty()) return fail("--dt: " + why);
    }
    if (!size_text.empty()) {
        const std::string why = ParseSize(size_text, out.width, out.height);
        if (!why.empty()) return fail("--size: " + why);
    }
    if (!platform_text.empty() && !ParsePlatform(platform_text, out.platform))
        return fail("--platform: expected desktop, android or ios, got '" + platform_text + "'");
    // out.quality stays unset without the option, and GameApp::Init then leaves the quality chosen
    // by the scene alone.
    if (quality->count() > 0) {
        Options::Quality chosen;
        if (!ParseQuality(quality_text, chosen))
            return fail("--quality: expected auto, low, medium, high or ultra, got '" +
                        quality_text + "'");
        out.quality = chosen;
    }
    // An empty language is passed on as it is; GameApp::Init then takes the one from the
    // environment.
    if (!out.language.empty()) {
        if (!IsLanguageCode(out.language))
            return fail("--language: expected a language code such as en or de, got '" +
                        out.language + "'");
    }
    if (!out.dataDir.empty()) {
        std::error_code ec;
        // A path that does not exist yet is accepted, since GameApp::Init creates the directory;
        // only something there that is not a directory is refused.
        if (std::filesystem::exists(out.dataDir, ec) &&
            !std::filesystem::is_directory(out.dataDir, ec))
            return fail("--data-dir: '" + out.dataDir + "' is a file, not a directory");
    }
    return std::nullopt;
}

}  // namespace tr
