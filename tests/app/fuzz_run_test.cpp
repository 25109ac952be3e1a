// A fuzz run is reproducible: the same seed plays the same frames to the same results, and
// its recording plays back to them through --replay.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/test_dir.h"

namespace tr {
namespace {

class FuzzRun : public test::TestDirFixture {
  protected:
    FuzzRun() : TestDirFixture("tr-fuzz-") {}
};

std::vector<std::string> EndedRuns(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("result ", 0) == 0 && line.find("outcome=unfinished") == std::string::npos)
            lines.push_back(line);
    return lines;
}

TEST_F(FuzzRun, SameSeedSameRunsAndItsRecordingPlaysBack) {
    // Seed 3 wins level 1 in its first 2000 frames, with taps, keys and the pilot.
    const std::string common = "--fuzz 3 --frames 2000 --no-render --data-dir ";
    const std::string rep = (dir / "fuzz.rep").string();
    const test::ProgramResult first =
        test::RunProgram(common + (dir / "a").string() + " --record " + rep);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_NE(first.out.find("fuzz seed=3 frames=2000\n"), std::string::npos) << first.out;
    const std::vector<std::string> runs = EndedRuns(first.out);
    ASSERT_GE(runs.size(), 1u) << first.out;

    const test::ProgramResult again = test::RunProgram(common + (dir / "b").string());
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out, first.out);

    const test::ProgramResult played =
        test::RunProgram("--replay " + rep + " --no-render --data-dir " + (dir / "c").string());
    ASSERT_EQ(played.code, 0) << played.err;
    EXPECT_EQ(EndedRuns(played.out), runs);
}

struct Recorded {
    const char* seed;
    long frames;
    const char* how;    // more of the command line
    bool own_data_dir;  // else the fuzz's own, which starts from the saved game the seed picks
};

void PrintTo(const Recorded& r, std::ostream* os) { *os << "seed " << r.seed << " " << r.how; }

class FuzzRecording : public FuzzRun, public ::testing::WithParamInterface<Recorded> {};

long CountLines(const std::string& text, const std::string& part) {
    long n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
}

// Random keys, taps, pad presses and menu presses at frame times from 1 ms to 0.1 s: the
// replay must go exactly as the run did. The recording holds the game's state after every
// frame and the replay compares it frame by frame (exit 1 at the first frame that parts).
TEST_P(FuzzRecording, PlaysBackFrameByFrame) {
    const Recorded& c = GetParam();
    const std::string rep = (dir / "fuzz.rep").string();
    const test::ProgramResult run = test::RunProgram(
        std::string("--fuzz ") + c.seed + " --frames " + std::to_string(c.frames) + " " + c.how +
        " --record " + rep + (c.own_data_dir ? " --data-dir " + (dir / "run").string() : ""));
    ASSERT_EQ(run.code, 0) << run.err;
    std::ifstream file(rep);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(CountLines(text, " state "), c.frames);
    // Frame times other than 1/60 and 1/30 s come in.
    long odd_times = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        odd_times += line.find(" dt ") != std::string::npos &&
                     line.find(" dt 0.0166666675") == std::string::npos &&
                     line.find(" dt 0.0333333351") == std::string::npos;
    EXPECT_GE(odd_times, 1) << "choose a seed that plays at other frame times too";

    const test::ProgramResult played =
        test::RunProgram("--replay " + rep + " --data-dir " + (dir / "played").string());
    EXPECT_EQ(played.code, 0) << played.err;
    EXPECT_EQ(played.err.find("went differently"), std::string::npos) << played.err;
    const std::vector<std::string> runs = EndedRuns(run.out);
    EXPECT_GE(runs.size(), 1u) << run.out;
    EXPECT_EQ(EndedRuns(played.out), runs);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, FuzzRecording,
    ::testing::Values(
        // Its pilot presses keys in frames where the random player had let go of them.
        Recorded{"4242", 8000, "--no-render", true},
        // No data directory: the run starts from a saved game of 2147483413 rings, which the
        // recording carries.
        Recorded{"22", 4000, "--no-render", false},
        // Drawn on a small screen: the taps' pixels and the layout are that screen's.
        Recorded{"3", 1500, "--size 240x427", true}),
    [](const ::testing::TestParamInfo<Recorded>& info) {
        return std::string("Seed") + info.param.seed;
    });

}  // namespace
}  // namespace tr
