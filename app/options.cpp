#include "app/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace tr {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/tunnel-runner";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tunnel-runner";
    return ".tunnel-runner";
}

namespace {

bool AllDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "720x1280" (or "720X1280"), each side 2 to 5 digits.
bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const std::string a = text.substr(0, x), b = text.substr(x + 1);
    if (!AllDigits(a) || !AllDigits(b) || a.size() > 5 || b.size() > 5) return false;
    w = std::stoi(a);
    h = std::stoi(b);
    return true;
}

// A language code such as "en", "de" or "pt-BR".
bool IsLanguageCode(const std::string& text) {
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

// CLI11 reports a failed check as "--opt: <why>"; these checkers give the why.
const CLI::Validator kPositiveInt(
    [](std::string& s) -> std::string {
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(s.c_str(), &end, 10);
        if (s.empty() || *end || errno) return "'" + s + "' is not a whole number";
        if (v < 1) return "must be 1 or more, got " + s;
        return "";
    },
    "N>=1");

const CLI::Validator kFrameTime(
    [](std::string& s) -> std::string {
        char* end = nullptr;
        const double v = std::strtod(s.c_str(), &end);
        if (s.empty() || *end) return "'" + s + "' is not a number of seconds";
        if (!(v > 0 && v <= 1)) return "must be more than 0 and at most 1 second, got " + s;
        return "";
    },
    "SECONDS");

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, Options& out, std::ostream& sout,
                                std::ostream& err) {
    CLI::App app{"Tunnel Runner: run along a weaving tunnel, collect rings, dodge obstacles.",
                 "tunnel-runner"};
    app.set_version_flag("--version", std::string("tunnel-runner ") + TUNNEL_VERSION);

    std::string level_text, frames_text, dt_text, size_text, platform_text;
    app.add_flag("--headless", out.headless, "no window: render offscreen, no display needed");
    app.add_option("--frames", frames_text, "stop after N frames")->check(kPositiveInt);
    app.add_option("--dt", dt_text, "fixed frame time in seconds (default 1/60)")
        ->check(kFrameTime);
    app.add_option("--level", level_text, "start level N (1 is the first) instead of the menu")
        ->check(kPositiveInt);
    app.add_flag("--autoplay", out.autoplay, "the built-in pilot plays");
    app.add_option("--screenshot", out.screenshot, "write a PNG of the last frame");
    app.add_option("--size", size_text, "window or offscreen size, WxH (default 720x1280)");
    app.add_option("--data-dir", out.dataDir, "where progress.db, analytics.jsonl and the log go");
    app.add_option("--language", out.language, "override the system language (e.g. en, de)");
    app.add_option("--platform", platform_text, "desktop | android | ios");

    CLI::App* course = app.add_subcommand("course", "print the generated course of a level");
    std::string course_level;
    course->add_option("--level", course_level, "level as shown (1 is the first)")
        ->required()
        ->check(kPositiveInt);
    course->add_flag("--json", out.json, "print one JSON document");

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
        std::string what = e.what();
        err << "tunnel-runner: " << what << " (see --help)\n";
        return 2;
    }

    auto fail = [&](const std::string& why) -> std::optional<int> {
        err << "tunnel-runner: " << why << " (see --help)\n";
        return 2;
    };

    out.course = course->parsed();
    if (out.course) level_text = course_level;
    if (!level_text.empty()) out.level = std::stoi(level_text);
    if (!frames_text.empty()) out.frames = std::stol(frames_text);
    if (!dt_text.empty()) out.dt = std::stof(dt_text);
    if (!size_text.empty()) {
        if (!ParseSize(size_text, out.width, out.height))
            return fail("--size: expected WxH, e.g. 720x1280, got '" + size_text + "'");
        if (out.width < 64 || out.height < 64 || out.width > 8192 || out.height > 8192)
            return fail("--size: each side must be 64 to 8192 pixels, got '" + size_text + "'");
    }
    if (!platform_text.empty() && !ParsePlatform(platform_text, out.platform))
        return fail("--platform: expected desktop, android or ios, got '" + platform_text + "'");
    if (!out.language.empty()) {
        if (!IsLanguageCode(out.language))
            return fail("--language: expected a language code such as en or de, got '" +
                        out.language + "'");
    }
    if (!out.dataDir.empty()) {
        std::error_code ec;
        if (std::filesystem::exists(out.dataDir, ec) &&
            !std::filesystem::is_directory(out.dataDir, ec))
            return fail("--data-dir: '" + out.dataDir + "' is a file, not a directory");
    }
    return std::nullopt;
}

}  // namespace tr
