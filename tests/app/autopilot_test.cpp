// The built-in pilot plays levels to the end in the headless game.
#include "app/autopilot.h"

#include <gtest/gtest.h>

#include "tests/runner/runner_fixture.h"

namespace tr::test {
namespace {

class AutopilotRun : public RunnerFixture, public ::testing::WithParamInterface<int> {};

TEST_P(AutopilotRun, WinsTheLevel) {
    Frame();
    archon().StartGame(GetParam());
    Autopilot pilot;
    int frames = 0, stops = 0;
    while (!manager().IsGameOver && frames < 60 * 80) {
        Frames(1, kDt, [&](int) { pilot.Feed(*engine); });
        ++frames;
        if (player().GetSpeed() == 0 && !player().IsWinSequence()) ++stops;  // an obstacle hit
    }
    ASSERT_TRUE(manager().IsGameOver) << "still running at " << player().Distance;
    EXPECT_TRUE(ui().NextLevelButton->activeSelf())
        << "lost at " << player().Distance << " of " << track().GetMaxDistance() << " after "
        << stops << " hits";
    EXPECT_GT(analytics->reports.back().score, 0.0f) << "rings were collected on the way";
}

// Levels 1 to 4 as shown; the whole table is make pilot-report's.
INSTANTIATE_TEST_SUITE_P(Levels, AutopilotRun, ::testing::Values(0, 1, 2, 3));

class AutopilotMenu : public RunnerFixture {};

TEST_F(AutopilotMenu, LeavesTheKeysAloneOutsideALevel) {
    Frame();
    Autopilot pilot;
    Frames(30, kDt, [&](int) { pilot.Feed(*engine); });
    EXPECT_FALSE(engine->input().GetKey(Key::Left) || engine->input().GetKey(Key::Right) ||
                 engine->input().GetKey(Key::Space));
    EXPECT_TRUE(player().InMenu);
    EXPECT_EQ(player().GetRotation(), 0.0f);
}

}  // namespace
}  // namespace tr::test
