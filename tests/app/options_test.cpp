// The command line parsed in-process: the numbers each option can hold and the one line a
// bad one gets.
#include "app/options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace tr {
namespace {

// Runs the command line parser in-process and checks its exit code, the options it fills in and
// what it writes to the error stream. Parse turns a list of arguments into a call of ParseOptions
// and hands all three back as one Parsed. Accepted lines are checked field by field; refused ones
// are mostly table rows run through OptionsRejected, which wants exit code 2 and a single line
// that contains the given words. The help text has its own calls, since Parse does not hand back
// the normal output.
struct Parsed {
    // Empty when the parser accepted the line and the program should go on. A value is the exit
    // code to stop with: 0 after --help, 2 for a bad line.
    std::optional<int> code;
    Options options;
    std::string err;
};

// Each call starts from fresh Options, so nothing set by one command line leaks into the next.
Parsed Parse(const std::vector<std::string>& args) {
    // The program's name takes the first place, as in a real argv; without it the first argument
    // under test would be taken for the name.
    std::vector<const char*> argv{"tunnel-runner"};
    // The pointers refer to the strings in args, which outlive the call below.
    for (const std::string& a : args) argv.push_back(a.c_str());
    Parsed p;
    std::ostringstream out, err;
    p.code = ParseOptions(static_cast<int>(argv.size()), argv.data(), p.options, out, err);
    p.err = err.str();
    return p;
}

// Takes the numeric options to the very edge of what they accept; the rejected cases step just
// past it, such as 2147483648 for a level or 63 for a side.
TEST(Options, LargestNumbersThatFitAreAccepted) {
    Parsed p = Parse({"--headless", "--level", "2147483647", "--frames", "9223372036854775807"});
    // Tests whether the optional is empty, not whether the code is zero: an exit code of 0 would
    // fail here too.
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_EQ(p.options.level, 2147483647);
    EXPECT_EQ(p.options.frames, 9223372036854775807L);

    // The course subcommand is tried separately, to show that it takes the same range for --level.
    p = Parse({"course", "--level", "2147483647"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_EQ(p.options.level, 2147483647);

    // One line covers the longest frame time, the smallest side and the largest side.
    p = Parse({"--headless", "--dt", "0.1", "--size", "64x8192"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_FLOAT_EQ(p.options.dt, 0.1f);
    EXPECT_EQ(p.options.width, 64);
    EXPECT_EQ(p.options.height, 8192);

    p = Parse({"--headless", "--dt", "0.001"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_FLOAT_EQ(p.options.dt, 0.001f);
}

// A command line the parser must refuse, without the program's name, which Parse adds.
struct Rejected {
    std::vector<std::string> args;
    std::string says;  // part of the one line
};

class OptionsRejected : public ::testing::TestWithParam<Rejected> {};

// An accepted line fails the first check as well, because an empty optional is not equal to 2.
// Counting line breaks catches an error that is reported twice or followed by usage text.
TEST_P(OptionsRejected, ExitTwoWithOneLineSayingWhy) {
    const Parsed p = Parse(GetParam().args);
    EXPECT_EQ(p.code, 2);
    EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
    EXPECT_NE(p.err.find(GetParam().says), std::string::npos) << p.err;
}

// GoogleTest finds this by the argument's type, so it must stay in the namespace of Rejected. It
// makes a failing case show its command line; an empty argument appears as an extra space.
void PrintTo(const Rejected& r, std::ostream* os) {
    for (const std::string& a : r.args) *os << a << ' ';
}

// The rows separate two kinds of mistake. Text that is no number at all, such as 0.05s or 12x,
// gets an "expected" message, while a number outside the range, even one too large for its type
// such as 1e400 or a side of twenty digits, gets the message that names the limits. The rest are
// repeated options, options that don't go together, and screenshot names that could not be
// written.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsRejected,
    ::testing::Values(
        Rejected{{"--level", "2147483648"}, "--level: must be a whole number from 1 to 2147483647"},
        Rejected{{"course", "--level", "2147483648"}, "from 1 to 2147483647, got '2147483648'"},
        Rejected{{"--level", "99999999999999999999999"}, "from 1 to 2147483647"},
        Rejected{{"--level", "0"}, "from 1 to 2147483647, got '0'"},
        Rejected{{"--level", "1.5"}, "--level: expected a whole number"},
        Rejected{{"--frames", "9223372036854775808"}, "--frames: must be a whole number"},
        Rejected{{"--dt", "1e-40"}, "--dt: must be from 0.001 to 0.1 seconds, got '1e-40'"},
        Rejected{{"--dt", "0.2"}, "--dt: must be from 0.001 to 0.1 seconds"},
        Rejected{{"--dt", "1e400"}, "--dt: must be from 0.001 to 0.1 seconds"},
        Rejected{{"--dt", "nan"}, "--dt: must be"},
        Rejected{{"--dt", "0.05s"}, "--dt: expected a number of seconds"},
        Rejected{{"--data-dir", ""}, "--data-dir: expected a directory"},
        Rejected{{"--size", "100000x100000"}, "each side must be 64 to 8192 pixels"},
        Rejected{{"--size", "99999999999999999999x100"}, "each side must be 64 to 8192 pixels"},
        Rejected{{"--size", "63x100"}, "each side must be 64 to 8192 pixels"},
        Rejected{{"--size", "12x"}, "expected WxH"},
        Rejected{{"--level", "2", "--level", "3"}, "--level given 2 times: give it once"},
        Rejected{{"--headless", "--frames", "5", "--frames", "6", "--frames", "7"},
                 "--frames given 3 times: give it once"},
        Rejected{{"course", "--level", "2", "--level", "3"}, "--level given 2 times"},
        Rejected{{"--level", "3", "course", "--level", "2"},
                 "course: --level given before and after course: give it once"},
        Rejected{{"course"}, "course: --level N is needed"},
        Rejected{{"--headless", "--screenshot", "shot.jpg"},
                 "--screenshot: pictures are PNG: give a name ending in .png, got 'shot.jpg'"},
        Rejected{{"--headless", "--screenshot", "shot"}, "give a name ending in .png"},
        Rejected{{"--headless", "--screenshot", "/no-such-dir-here/shot.png"},
                 "--screenshot: no directory '/no-such-dir-here' to write it in"},
        // Not writable even for root: refused before the run, not after it.
        Rejected{{"--headless", "--screenshot", "/proc/shot.png"},
                 "--screenshot: cannot write '/proc/shot.png'"},
        Rejected{{"--fuzz", "-1"}, "--fuzz: must be a whole number from 0"},
        Rejected{{"--fuzz", "seven"}, "--fuzz: expected a whole number"},
        Rejected{{"--fuzz", "7", "--autoplay"}, "--fuzz plays its own input"},
        Rejected{{"--fuzz", "7", "--dt", "0.02"}, "--fuzz picks its own frame times"},
        Rejected{{"--fuzz", "7", "--screenshot", "a.png"}, "--fuzz takes no --screenshot"},
        // Hexadecimal is not a distance or a time: strtod would read "0x10" as 16.
        Rejected{{"--headless", "--level", "1", "--start-distance", "0x10"},
                 "--start-distance: expected a distance from 0 to 1000000, got '0x10'"},
        Rejected{{"--headless", "--dt", "0x0.04"}, "--dt: expected a number of seconds"},
        Rejected{{"--quality", "best"},
                 "--quality: expected auto, low, medium, high or ultra, got 'best'"},
        Rejected{{"--quality", "High"}, "--quality: expected auto, low, medium, high or ultra"},
        Rejected{{"--quality", "2"}, "got '2'"},
        Rejected{{"--quality", "low", "--quality", "high"}, "--quality given 2 times"}));

// An empty value is refused by name, never read as "not given".
INSTANTIATE_TEST_SUITE_P(
    EmptyValues, OptionsRejected,
    ::testing::Values(Rejected{{"--headless", "--frames", ""}, "--frames: expected a whole number"},
                      Rejected{{"--headless", "--dt", ""}, "--dt: expected a number of seconds"},
                      Rejected{{"--level", ""}, "--level: expected a whole number"},
                      Rejected{{"course", "--level", ""}, "--level: expected a whole number"},
                      Rejected{{"--headless", "--runs", ""}, "--runs: expected a whole number"},
                      Rejected{{"--headless", "--last-level", ""},
                               "--last-level: expected a whole number"},
                      Rejected{{"--fuzz", ""}, "--fuzz: expected a whole number"},
                      Rejected{{"--size", ""}, "--size: expected WxH"},
                      Rejected{{"--headless", "--screenshot", ""}, "--screenshot: expected a file"},
                      Rejected{{"--language", ""}, "--language: expected a language code"},
                      Rejected{{"--platform", ""}, "--platform: expected desktop, android or ios"},
                      Rejected{{"--headless", "--record", ""}, "--record: expected a file name"},
                      Rejected{{"--replay", ""}, "--replay: expected a file name"},
                      Rejected{{"--data-dir", ""}, "--data-dir: expected a directory"}));

// Asking for help is a success that still ends the program, so the code is 0 and not empty, and
// the text goes to the normal output.
TEST(Options, HelpNamesWhatEachOptionTakes) {
    std::vector<const char*> argv{"tunnel-runner", "--help"};
    Options options;
    std::ostringstream out, err;
    EXPECT_EQ(ParseOptions(2, argv.data(), options, out, err), 0);
    const std::string help = out.str();
    // TEXT would be a placeholder that says nothing about the value; each option has to name its
    // own kind, as the list below does.
    EXPECT_EQ(help.find("TEXT"), std::string::npos) << help;
    for (const char* shown : {"--level INT", "--frames INT", "--dt SECONDS", "--fuzz SEED",
                              "--screenshot FILE", "--size WxH", "--data-dir DIR"})
        EXPECT_NE(help.find(shown), std::string::npos) << shown;
}

// The names map to levels 0 to 3 in rising order. The 2 beside auto is a filler that is not
// compared.
TEST(Options, QualityIsAutoOrALevelByName) {
    const struct {
        const char* text;
        bool automatic;
        int level;
    } cases[] = {{"auto", true, 2},
                 {"low", false, 0},
                 {"medium", false, 1},
                 {"high", false, 2},
                 {"ultra", false, 3}};
    for (const auto& c : cases) {
        const Parsed p = Parse({"--headless", "--quality", c.text});
        ASSERT_FALSE(p.code) << p.err;
        // Stops the test here if the option was left unset, because the next lines dereference it.
        ASSERT_TRUE(p.options.quality) << c.text;
        EXPECT_EQ(p.options.quality->automatic, c.automatic) << c.text;
        // With auto the level is not part of what the command line promises, so it is left
        // unchecked.
        if (!c.automatic) {
            EXPECT_EQ(p.options.quality->level, c.level) << c.text;
        }
    }
    // An absent option stays empty, which keeps it apart from an explicit auto.
    EXPECT_FALSE(Parse({"--headless"}).options.quality) << "unset: as the platform starts";
    std::vector<const char*> argv{"tunnel-runner", "--help"};
    Options options;
    std::ostringstream out, err;
    ParseOptions(2, argv.data(), options, out, err);
    EXPECT_NE(out.str().find("--quality LEVEL"), std::string::npos) << out.str();
}

// The level has to reach the same field from either side of the subcommand. Giving it on both
// sides is refused, as the rejected cases show.
TEST(Options, LevelBeforeTheCourseSubcommandCounts) {
    Parsed p = Parse({"--level", "3", "course"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_TRUE(p.options.course);
    EXPECT_EQ(p.options.level, 3);
    p = Parse({"course", "--level", "4", "--json"});
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_EQ(p.options.level, 4);
}

// The parser refuses a picture it could not write before the run starts. This is the other half:
// finding out that the path can be written must not leave an empty picture behind.
TEST(Options, ScreenshotInAWritableDirectoryIsAcceptedAndLeavesNoFile) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("tr-options-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The capitals show that the check of the ending ignores case.
    const std::string png = (dir / "Shot.PNG").string();
    const Parsed p = Parse({"--headless", "--screenshot", png});
    // EXPECT and not ASSERT, so that a failure still reaches the removal of the directory below.
    EXPECT_FALSE(p.code) << p.err;
    EXPECT_FALSE(fs::exists(png));
    fs::remove_all(dir);
}

// The first seed is 2 to the power 64 minus 1, which would fit an unsigned 64-bit number but is
// refused. The second, 2 to the power 63 minus 1, is accepted, and headless comes out true
// although --headless was not given.
TEST(Options, FuzzIsHeadlessFromItsSeed) {
    const Parsed p = Parse({"--fuzz", "18446744073709551615"});
    EXPECT_EQ(p.code, 2) << "larger than the largest seed";
    const Parsed q = Parse({"--fuzz", "9223372036854775807", "--no-render", "--frames", "10"});
    ASSERT_FALSE(q.code) << q.err;
    EXPECT_EQ(q.options.fuzz, 9223372036854775807ULL);
    EXPECT_TRUE(q.options.headless);
}

// The distance needs both --headless and --level, and leaving out either one gives the same
// message. With both present, a negative, non-numeric, suffixed or empty value gets the message
// with the range.
TEST(Options, StartDistanceIsForHeadlessPicturesOfALevel) {
    Parsed p = Parse({"--headless", "--level", "1", "--start-distance", "2925.5"});
    ASSERT_FALSE(p.code) << p.err;
    // Safe to dereference only if the option was stored; the value has an exact float form, so
    // nothing is lost in reading it.
    EXPECT_FLOAT_EQ(*p.options.startDistance, 2925.5f);
    EXPECT_FALSE(Parse({"--headless", "--level", "1"}).options.startDistance);

    const struct {
        std::vector<std::string> args;
        const char* says;
    } rejected[] = {
        {{"--level", "1", "--start-distance", "100"}, "needs --headless and --level"},
        {{"--headless", "--start-distance", "100"}, "needs --headless and --level"},
        {{"--headless", "--level", "1", "--start-distance", "-5"}, "from 0 to 1000000, got '-5'"},
        {{"--headless", "--level", "1", "--start-distance", "nan"}, "from 0 to 1000000"},
        {{"--headless", "--level", "1", "--start-distance", "12m"}, "from 0 to 1000000"},
        {{"--headless", "--level", "1", "--start-distance", ""}, "from 0 to 1000000"},
    };
    // EXPECT inside the loop lets the remaining rows run after one fails.
    for (const auto& r : rejected) {
        const Parsed bad = Parse(r.args);
        EXPECT_EQ(bad.code, 2) << r.says;
        EXPECT_NE(bad.err.find(r.says), std::string::npos) << bad.err;
    }
}

}  // namespace
}  // namespace tr
