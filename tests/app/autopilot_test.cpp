// The built-in pilot: its model of the runner against the game's own runner, its steering
// rule and its guess of where a turning thing will be, and whole levels played to the end.
#include "app/autopilot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/runner/runner_fixture.h"

namespace tr::test {
namespace {

// The model stepped with the same keys as the game, frame by frame, never re-read from the
// runner: any rule it gets wrong drifts away at once.
class PilotModel : public RunnerFixture, public ::testing::WithParamInterface<float> {};

TEST_P(PilotModel, FollowsTheRunnerFrameByFrame) {
    const float dt = GetParam();
    StartLevel(2, /*contacts=*/false);
    Frame(dt);
    PilotRunner model = PilotRunner::Of(player());
    const float top = TunnelGenerator::GetTrackSpeed(2);
    // Right, let go, a jump, left through it, a dash, then the jump's end and the dash's.
    auto keys = [](int i) {
        struct {
            bool left, right, space;
        } k{i >= 25 && i < 45, i < 12 || (i >= 60 && i < 63), i == 20 || i == 32 || i == 70};
        return k;
    };
    for (int i = 0; i < 120; ++i) {
        const auto k = keys(i);
        Frames(1, dt, [&](int) {
            engine->input().SetKey(Key::Left, k.left);
            engine->input().SetKey(Key::Right, k.right);
            engine->input().SetKey(Key::Space, k.space);
        });
        if (k.space) model.PressSpace();
        model.Turn(k.right ? Steer::Right : k.left ? Steer::Left : Steer::None, dt);
        model.Advance(dt, top);
        model.JumpStep(dt);
        ASSERT_NEAR(model.rotation, player().GetRotation(), 1e-5f) << "frame " << i;
        ASSERT_NEAR(model.rot_speed, player().GetRotationSpeed(), 1e-5f) << "frame " << i;
        ASSERT_NEAR(model.distance, player().Distance, 1e-3f) << "frame " << i;
        ASSERT_NEAR(model.speed, player().GetSpeed(), 1e-4f) << "frame " << i;
        ASSERT_NEAR(model.jump_time, player().GetJumpTime(), 1e-5f) << "frame " << i;
        ASSERT_EQ(model.jump_dir, player().GetJumpDirection()) << "frame " << i;
        ASSERT_EQ(model.allow_dash, player().GetAllowDash()) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, PilotModel, ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f));

TEST(PilotSteer, PicksTheKeyThatComesToRestNearest) {
    // Worked by hand: a key sets 2 rad/s, which then decays by 0.6 a frame, so a press
    // carries the runner dt * 2 / 0.4 = 5 dt in all, and a speed s left alone 2.5 dt s.
    struct Case {
        float rotation, speed, target, dt;
        Steer expected;
    };
    const Case cases[] = {
        {0, 0, 0.5f, 1 / 60.0f, Steer::Right},  // far: press
        {0, 0, -0.5f, 1 / 60.0f, Steer::Left},
        {0, 0, 0.03f, 1 / 60.0f, Steer::None},     // 0.03 from idle, 0.053 from a press
        {0, 0, 0.05f, 1 / 60.0f, Steer::Right},    // 0.05 from idle, 0.033 from a press
        {0, 1.2f, 0.05f, 1 / 60.0f, Steer::None},  // the drift alone ends at 0.05
        {0, 1.2f, 0.05f, 1 / 30.0f, Steer::None},  // ends at 0.1: pressing gets 0.167
        {0.2f, -1.2f, 0.0f, 1 / 30.0f,
         Steer::Left},  // the drift ends at 0.1, a left press at 0.033
    };
    for (const Case& c : cases)
        EXPECT_EQ(SteerTowards(c.rotation, c.speed, c.target, c.dt, 2.0f), c.expected)
            << "rotation " << c.rotation << " speed " << c.speed << " target " << c.target;
}

TEST(PilotThingPose, AMovingTurningThingIsMetInItsPoseOfNow) {
    PilotThing t{};
    t.bounds = {Vec3(10, 0, 0), 1};
    t.spin = Vec3(0, 0, 1);  // a quarter turn about +z in pi/2 seconds
    // A point that will be at centre + (1, 0, 0) after the quarter turn is now at (0, -1, 0)
    // from the centre.
    ExpectNear(t.InPoseOfNow(Vec3(11, 0, 0), kPi / 2), Vec3(10, -1, 0), 1e-5f, "turn");
    t.spin = Vec3(0);
    t.velocity = Vec3(0, 0, -20);  // coming towards the runner
    ExpectNear(t.InPoseOfNow(Vec3(10, 0, 0), 0.5f), Vec3(10, 0, 10), 1e-5f, "move");
    ExpectNear(t.InPoseOfNow(Vec3(3, 4, 5), 0), Vec3(3, 4, 5), 1e-5f, "now");
}

struct LevelRun {
    int level;  // 0-based
    float dt;
};

class AutopilotRun : public RunnerFixture, public ::testing::WithParamInterface<LevelRun> {};

TEST_P(AutopilotRun, WinsTheLevel) {
    const LevelRun run = GetParam();
    Frame();
    archon().StartGame(run.level);
    Autopilot pilot;
    int frames = 0, stops = 0;
    const int limit = static_cast<int>(90 / run.dt);
    while (!manager().IsGameOver && frames < limit) {
        Frames(1, run.dt, [&](int) { pilot.Feed(*engine); });
        ++frames;
        if (player().GetSpeed() == 0 && !player().IsWinSequence()) ++stops;  // an obstacle hit
    }
    ASSERT_TRUE(manager().IsGameOver) << "still running at " << player().Distance;
    EXPECT_TRUE(ui().NextLevelButton->activeSelf())
        << "lost at " << player().Distance << " of " << track().GetMaxDistance() << " after "
        << stops << " hits";
    EXPECT_GT(analytics->reports.back().score, 0.0f) << "rings were collected on the way";
}

// Levels 1 to 4 as shown at 1/60 s, and levels 10 and 11, which need most of their rings for
// the first wall, at 1/30 s; the whole table is make pilot-report's.
INSTANTIATE_TEST_SUITE_P(Levels, AutopilotRun,
                         ::testing::Values(LevelRun{0, 1 / 60.0f}, LevelRun{1, 1 / 60.0f},
                                           LevelRun{2, 1 / 60.0f}, LevelRun{3, 1 / 60.0f},
                                           LevelRun{9, 1 / 30.0f}, LevelRun{10, 1 / 30.0f}));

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
