// Two games on one data directory: the one started first is the saved game's one writer.
// The second says so in one line and plays without saving, so it neither overwrites the
// first game's progress nor leaves its own looking saved.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/sqlite_store.h"
#include "tests/support/child_process.h"
#include "tests/support/game_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/test_dir.h"

namespace tr {
namespace {

class SharedSavedGame : public test::TestDirFixture {
  protected:
    SharedSavedGame() : TestDirFixture("tr-shared-") {}
};

TEST_F(SharedSavedGame, SecondGameSaysSoAndSavesNothing) {
    using std::chrono::seconds;
    const std::string data = (dir / "data").string();
    const std::string first_err = (dir / "first.err").string();
    // The first game waits at the main menu, where nothing is won.
    const pid_t first = test::StartProgram(
        {"--headless", "--no-render", "--frames", "100000000", "--data-dir", data}, first_err);
    ASSERT_GE(first, 0);
    ASSERT_TRUE(test::WaitForLine(first_err, "Archon has started", seconds(60)))
        << test::Slurp(first_err);

    // The second wins level 1 with the pilot: a win it would save.
    const test::ProgramResult second = test::RunProgram(
        "--headless --no-render --autoplay --level 1 --runs 1 --frames 20000 --data-dir " + data);
    ::kill(first, SIGTERM);
    int status = 0;
    EXPECT_TRUE(test::WaitForExit(first, status, seconds(30)));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::Slurp(first_err);

    EXPECT_EQ(second.code, 0) << second.err;
    EXPECT_NE(second.out.find("result level=1 outcome=won"), std::string::npos) << second.out;
    EXPECT_EQ(
        test::CountOf(second.err, "warning: another game is using the saved game in " + data +
                                      "/progress.db; this one plays without saving its progress"),
        1)
        << second.err;
    EXPECT_EQ(test::CountOf(second.err, "warning: ") -
                  test::CountOf(second.err, "no audio device could be opened"),
              1)
        << second.err;
    EXPECT_EQ(test::CountOf(test::Slurp(first_err), "warning: "), 0) << test::Slurp(first_err);

    // The saved game is as the first game left it: no rings, no level beaten.
    test::LogCapture quiet;
    SqliteStore saved(data + "/progress.db");
    EXPECT_FALSE(saved.HasKey("Rings"));
    EXPECT_FALSE(saved.HasKey("BestRound"));
    EXPECT_TRUE(saved.HasKey("Runs")) << "the first game's own start-up write";
}

}  // namespace
}  // namespace tr
