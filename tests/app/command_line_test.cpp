// Runs the real program: exit codes, messages and what a headless run leaves behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sqlite_store.h"
#include "tests/support/game_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/test_dir.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

using Result = test::ProgramResult;
using test::Lines;
using test::RunProgram;

TEST(CommandLine, BadValuesGetOneLineAndExitCodeTwo) {
    // A regular file to pass where a directory is needed; the process id in its name keeps test
    // processes running side by side from sharing it.
    const fs::path file = fs::temp_directory_path() / ("tr-cli-file-" + std::to_string(::getpid()));
    { std::ofstream(file) << "x"; }
    const std::string cases[] = {
        "--headless --level 0",
        "--headless --level -3",
        "--headless --frames abc",
        "--headless --bogus",
        "--headless --dt 0",
        "--headless --size 12x",
        "--platform windows",
        "--data-dir " + file.string(),
        "course",
        "course --level 0",
        // Numbers past what the game's int or float can hold once aborted the program.
        "--headless --level 2147483648",
        "--headless --dt 1e-40",
        "--headless --data-dir ''",
    };
    // The checks are EXPECTs, so one bad case neither hides the later ones nor skips the removal
    // of the file below.
    for (const std::string& args : cases) {
        const Result r = RunProgram(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_EQ(Lines(r.err), 1) << args << ": " << r.err;
        EXPECT_NE(r.err.find("tunnel-runner: "), std::string::npos) << args;
    }
    fs::remove(file);
}

TEST(CommandLine, HelpAndVersion) {
    const Result help = RunProgram("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    EXPECT_NE(help.out.find("course"), std::string::npos);
    const Result version = RunProgram("--version");
    EXPECT_EQ(version.code, 0);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(version.out.rfind("tunnel-runner ", 0), 0u);
}

class HeadlessRun : public test::TestDirFixture {
  protected:
    HeadlessRun() : TestDirFixture("tr-headless-") {}
};

// Lets the program run 120 frames without starting a level and exit, then reads the log and the
// store it left on disk.
TEST_F(HeadlessRun, MenuRunLogsStartUpAndWritesRuns) {
    const Result r = RunProgram("--headless --frames 120 --data-dir " + dir.string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream logf(dir / "tunnel-runner.log");
    std::stringstream ss;
    ss << logf.rdbuf();
    const std::string logtext = ss.str();
    const auto awake = logtext.find("Archon is awake"),
               started = logtext.find("Archon has started");
    // Both must be found before they are compared: npos is the largest value, so a missing second
    // message would pass the order check.
    ASSERT_NE(awake, std::string::npos);
    ASSERT_NE(started, std::string::npos);
    EXPECT_LT(awake, started);

    test::LogCapture quiet;
    SqliteStore store((dir / "progress.db").string());
    ASSERT_TRUE(store.persistent());
    // The default of -1 tells a missing key from a stored 0, so this proves that the key was
    // written.
    EXPECT_EQ(store.GetInt("Runs", -1), 0);
    EXPECT_FALSE(store.HasKey("Rings")) << "nothing changed, so the quit saved nothing";
}

// The steady camera switched on in a real saved game is read at the start and changes nothing
// of the pilot's run (its result line is the same to the frame); the saved game keeps the
// switch under its own key and the game's own keys come out as they do without it.
TEST_F(HeadlessRun, TheSteadyCameraInTheSavedGameLeavesThePilotsRunAsItWas) {
    std::vector<std::string> keys = {"BestRound", "SkinInUse", "Rings",
                                     "Runs",      "SoundOn",   "SteadyCamera"};
    for (int i = 0; i < 20; ++i) keys.push_back("skin" + std::to_string(i));
    std::string result[2];
    std::map<std::string, int32_t> stored[2];
    for (const int on : {0, 1}) {
        const fs::path data = dir / (on ? "on" : "off");
        fs::create_directories(data);
        test::LogCapture quiet;
        if (on) SqliteStore((data / "progress.db").string()).SetInt("SteadyCamera", 1);
        const Result r = RunProgram(
            "--headless --no-render --autoplay --level 5 --runs 1 "
            "--frames 6000 --data-dir " +
            data.string());
        ASSERT_EQ(r.code, 0) << r.err;
        std::istringstream out(r.out);
        for (std::string line; std::getline(out, line);)
            if (line.rfind("result ", 0) == 0) result[on] = line;
        const SqliteStore store((data / "progress.db").string());
        for (const std::string& key : keys)
            if (store.HasKey(key)) stored[on][key] = store.GetInt(key);
    }
    EXPECT_NE(result[0].find(" outcome=won "), std::string::npos) << result[0];
    EXPECT_EQ(result[1], result[0]);
    EXPECT_EQ(stored[1]["SteadyCamera"], 1);
    EXPECT_EQ(stored[0].count("SteadyCamera"), 0u) << "nothing writes it but the switch";
    stored[1].erase("SteadyCamera");
    EXPECT_EQ(stored[1], stored[0]);
}

TEST_F(HeadlessRun, LevelOptionStartsTheShownLevel) {
    const Result r = RunProgram("--headless --level 3 --frames 60 --data-dir " + dir.string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream f(dir / "analytics.jsonl");
    std::string line;
    bool found = false;
    while (std::getline(f, line)) {
        // A line that is not valid JSON throws here and fails the test, so the whole file is
        // checked up to its end.
        const auto j = nlohmann::json::parse(line);
        if (j["event"] == "level_started") {
            // The level is reported as a string; a JSON number 3 would not compare equal.
            EXPECT_EQ(j["level"], "3");
            found = true;
        }
    }
    // Without this the test would pass on a file with no level_started event at all.
    EXPECT_TRUE(found);
}

// Whatever the machine's sound (a card, none, a server), stderr holds only the game's own
// lines: ALSA and OpenAL Soft print theirs when there is no card.
TEST_F(HeadlessRun, StderrHoldsOnlyTheGamesOwnLines) {
    const Result r = RunProgram("--headless --frames 5 --data-dir " + dir.string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.err);
    // A blank line fails too, while an empty stderr passes.
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.rfind("info: ", 0) == 0 || line.rfind("warning: ", 0) == 0 ||
                    line.rfind("error: ", 0) == 0)
            << line;
}

TEST_F(HeadlessRun, UnwritableDataDirectoryStillPlays) {
    // The stream below does not create directories: without this the file would silently not be
    // made, and the program could then create its data directory after all.
    fs::create_directories(dir);
    { std::ofstream(dir / "file") << "x"; }
    // A data directory below a file can never be created.
    const Result r =
        RunProgram("--headless --frames 30 --data-dir " + (dir / "file" / "sub").string());
    // The failure to create the directory is only a warning: the run still ends with code 0.
    EXPECT_EQ(r.code, 0) << r.err;
    // The data directory's own warning: a machine without sound gives another.
    EXPECT_NE(
        r.err.find("warning: cannot create the data directory " + (dir / "file" / "sub").string()),
        std::string::npos)
        << r.err;
}

// A replay that cannot be written to its end (a full disk: /dev/full takes nothing) fails
// the run with exit code 1 and one line, whether it fails at the close or in the middle.
TEST_F(HeadlessRun, RecordingThatCannotBeWrittenExitsOneWithOneLine) {
    const std::string says = "error: cannot write the replay /dev/full: No space left on device";
    const std::string cases[] = {
        "--headless --no-render --frames 5 --record /dev/full",
        // More than the file buffer holds: the write fails while the game runs.
        "--headless --no-render --frames 600 --record /dev/full",
        "--fuzz 3 --frames 300 --no-render --record /dev/full",
    };
    for (const std::string& args : cases) {
        const Result r = RunProgram(args + " --data-dir " + dir.string());
        EXPECT_EQ(r.code, 1) << args << ": " << r.err;
        EXPECT_EQ(test::Lines(r.err) - test::CountOf(r.err, "info: ") -
                      test::CountOf(r.err, "warning: no audio device"),
                  1)
            << args << ": " << r.err;
        EXPECT_NE(r.err.find(says), std::string::npos) << args << ": " << r.err;
    }
}

}  // namespace
}  // namespace tr
