// A fuzz run is reproducible: the same seed plays the same frames to the same results, and
// its recording plays back to them through --replay.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tr
