// A whole level with nobody at the controls: the runner meets the course's obstacles and
// the level ends, in the game and in the real program's analytics file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "obstacles/obstacle1_controller.h"
#include "tests/runner/runner_fixture.h"
#include "track/obstacle_generator.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

// Lets level 1 play out without input, once inside the test process with contacts on and once by
// launching the built program. Neither test assumes a win or a loss: each reads the outcome first
// and then checks what must go with it. The first compares the game's state with the last
// analytics report, the second reads the same event from the file the program leaves behind.
class RunnerLevel : public RunnerFixture {};

TEST_F(RunnerLevel, WithoutInputTheFirstLevelEndsAtAnObstacleOrTheFinish) {
    StartLevel(0);
    const auto& records = track().gameObject().GetComponent<ObstacleGenerator>()->GetTrackObjects();
    ASSERT_FALSE(records.empty());
    // An hour of frames is not needed: 3600 frames are 60 s, about 7600 units when nothing slows
    // the runner.
    const int frames = RunUntil([&] { return manager().IsGameOver; }, 60 * 60);
    ASSERT_TRUE(manager().IsGameOver)
        << "after " << frames << " frames at distance " << player().Distance;

    const bool won = ui().NextLevelButton->activeSelf();  // the round-over screen after a win
    const auto& last = analytics->reports.back();
    EXPECT_EQ(last.event, "level_finished");
    EXPECT_EQ(last.level, "1");
    EXPECT_EQ(last.completed, won);
    EXPECT_EQ(last.score, static_cast<float>(player().TotalRings()));
    if (!won) {
        // Lost at an obstacle: the run ends on the course, with the explosion showing.
        EXPECT_GT(player().Distance, records.front().Distance - 150);
        EXPECT_LT(player().Distance, track().GetMaxDistance());
        EXPECT_TRUE(player().Explosion->activeSelf());
        EXPECT_EQ(player().TotalRings(), 0);
    }
}

TEST(RunnerProgram, HeadlessLevelOneWritesTheLevelFinishedLine) {
    const fs::path dir =
        fs::temp_directory_path() / ("tr-runner-level-" + std::to_string(::getpid()));
    // Lines left by an earlier process with the same id would otherwise spoil the counts below.
    fs::remove_all(dir);
    // The error output goes beside the directory, not into it: the shell opens that file before
    // the program starts, when the directory has just been removed.
    const std::string cmd = std::string(TUNNEL_BINARY) +
                            " --headless --level 1 --frames 900 --size 90x160 --data-dir " +
                            dir.string() + " >/dev/null 2>" + (dir.string() + ".err");
    const int status = std::system(cmd.c_str());
    // The exit code has a meaning only if the program ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream f(dir / "analytics.jsonl");
    std::string line;
    int started = 0, finished = 0;
    nlohmann::json end;
    while (std::getline(f, line)) {
        const auto j = nlohmann::json::parse(line);
        if (j["event"] == "level_started") ++started;
        if (j["event"] == "level_finished") {
            ++finished;
            end = j;
        }
    }
    EXPECT_EQ(started, 1);
    // Fatal, because without a finished line `end` stays null and the field checks below would say
    // nothing.
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(end["level"], "1");
    ASSERT_TRUE(end["completed"].is_boolean());
    ASSERT_TRUE(end["score"].is_number());
    if (!end["completed"].get<bool>()) {
        EXPECT_EQ(end["score"], 0.0) << "a lost run ends with no rings";
    }
    fs::remove_all(dir);
    fs::remove(dir.string() + ".err");
}

}  // namespace
}  // namespace tr::test
