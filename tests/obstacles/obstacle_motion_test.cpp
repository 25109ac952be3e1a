// Track-bound obstacle motion: the spin per physics step, rolling towards the runner, flying
// away after a hit, the lighter frame-time roller and the search for an obstacle's component.
#include <cmath>

#include "obstacles/obstacle1_controller.h"
#include "obstacles/roll_controller.h"
#include "obstacles/utils.h"
#include "platform/random.h"
#include "tests/obstacles/obstacle_fixture.h"

namespace tr::test {
namespace {

class ObstacleMotion : public ObstacleFixture {
  protected:
    Obstacle1Controller& Obstacle(float distance, bool roll = false) {
        // Distance and Roll are set before a frame has run, because the first activation already
        // looks at Roll to decide whether to draw an angle.
        Obstacle1Controller& c = Body().AddComponent<Obstacle1Controller>();
        c.SetDistance(distance);
        c.Roll = roll;
        return c;
    }
};

struct FrameRate {
    int frames_per_second;
};
void PrintTo(const FrameRate& f, std::ostream* os) { *os << f.frames_per_second << " fps"; }

class SpinAtFrameRate : public ObstacleMotion, public ::testing::WithParamInterface<FrameRate> {};

// The spin belongs to the physics step, so one second gives 50 times 5 degrees at any of these
// rates. A spin tied to frames would give 150 degrees at 30 fps. The total stays below 360, so the
// angle that is read back hasn't wrapped.
TEST_P(SpinAtFrameRate, TurnsFiveDegreesAPhysicsStep) {
    Obstacle1Controller& spinner = Obstacle(300);
    spinner.Speed = Vec3(0, 0, 5);
    const int fps = GetParam().frames_per_second;
    Frames(fps, 1.0f / static_cast<float>(fps));  // one second: 50 steps of 0.02 s
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 250.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rates, SpinAtFrameRate,
                         ::testing::Values(FrameRate{30}, FrameRate{60}, FrameRate{120}));

TEST_F(ObstacleMotion, WithoutSpinOrRollNothingMovesUntilHit) {
    Obstacle1Controller& still = Obstacle(300);
    still.transform().SetLocalPosition(Vec3(3, -40, 60));
    const Vec3 at = still.transform().position();
    const Quat turn = still.transform().rotation();
    // Comparing the generator's whole state catches a draw even if its result is never used. An
    // extra draw would shift the numbers that later objects get from the same seed.
    const Random::State before = Random::Global().GetState();
    Steps(100);
    EXPECT_EQ(still.transform().position(), at);
    EXPECT_EQ(still.transform().rotation(), turn);
    const Random::State after = Random::Global().GetState();
    EXPECT_TRUE(after.x == before.x && after.y == before.y && after.z == before.z &&
                after.w == before.w)
        << "a non-rolling obstacle draws nothing";
}

TEST_F(ObstacleMotion, WithoutATrackNotEvenTheSpinRuns) {
    Obstacle1Controller& spinner = Obstacle(300);
    spinner.Speed = Vec3(0, 0, 5);
    const Ref<TunnelGenerator> level = manager().TunnelGenerator;
    // Ten steps would turn it by 50 degrees if the spin ran without a track. PublishCourse follows
    // each change of the reference, here and when the track is put back.
    manager().TunnelGenerator = Ref<TunnelGenerator>();
    manager().PublishCourse();
    Steps(10);
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 0.0f, 1e-4f);
    manager().TunnelGenerator = level;
    manager().PublishCourse();
    // The single step after the track returns turns it by exactly 5 degrees, so the steps without
    // a track are not made up for.
    Steps(1);
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 5.0f, 1e-3f);
}

// The runner at 0; the obstacle's distance after each physics step.
TEST_F(ObstacleMotion, RollsOnlyOnceTheRunnerIsWithinFiveHundred) {
    Obstacle1Controller& boulder = Obstacle(600, true);
    Steps(10);
    EXPECT_EQ(boulder.Distance(), 600.0f) << "600 ahead: waits";
    runner().Distance = 100;
    Steps(1);
    EXPECT_EQ(boulder.Distance(), 600.0f) << "exactly 500 ahead: still waits";
    // The limit is strict: a gap of 500 waits and 499 rolls. The move starts in the same step,
    // since 600 - 4 = 596 is already the first value.
    runner().Distance = 101;  // 499 ahead
    const float expected[] = {596, 592, 588, 584};
    for (float d : expected) {
        Steps(1);
        EXPECT_NEAR(boulder.Distance(), d, 1e-3f);  // 200 units a second, 0.02 s a step
    }
    // The gap is now negative, 584 - 5000, and still counts as within range.
    runner().Distance = 5000;  // far past it: it rolls on all the same
    Steps(1);
    EXPECT_NEAR(boulder.Distance(), 580.0f, 1e-3f);
}

// A step of 4 takes the distance from 6 to 2. The next would give -2 and is cut off at 0, so the
// boulder is never placed before the track's start.
TEST_F(ObstacleMotion, StopsAtTheTrackStartAndStaysOnItsCircle) {
    Obstacle1Controller& boulder = Obstacle(6, true);
    boulder.RollOffset = 12;
    Steps(1);
    EXPECT_NEAR(boulder.Distance(), 2.0f, 1e-4f);
    Steps(1);
    EXPECT_EQ(boulder.Distance(), 0.0f);
    // Each step halves the gap to the spot, so 40 steps leave about a million-millionth of it, far
    // below the tolerance.
    Steps(40);  // half the remaining way each step: settled
    EXPECT_EQ(boulder.Distance(), 0.0f);
    const float a = boulder.GetAngle();
    // The tunnel's radius is taken 125 further along the track than the boulder's own distance,
    // and RollOffset is subtracted from it. Angle 0 is the bottom of that circle.
    const float h = track().GetTrackSegmentRadiusAtDistance(125) - 12;
    const Vec3 spot = Centre(0) + TrackOffset(0, Vec3(h * std::sin(a), -h * std::cos(a), 0));
    EXPECT_LT(glm::distance(boulder.transform().position(), spot), 1e-3f);
}

// At 900 with the runner at 0 the boulder is too far away to roll, yet it is already drawn towards
// its place on the wall. Waiting holds back only the distance.
TEST_F(ObstacleMotion, MovesHalfTheRemainingWayToItsSpotEachStep) {
    Obstacle1Controller& boulder = Obstacle(900, true);
    boulder.RollOffset = 10;
    boulder.transform().SetPosition(Centre(900));
    Steps(1);
    // The angle is read after the step because the draw happens in it.
    const float a = boulder.GetAngle();
    const float h = track().GetTrackSegmentRadiusAtDistance(900 + 125) - 10;
    const Vec3 spot = Centre(900) + TrackOffset(900, Vec3(h * std::sin(a), -h * std::cos(a), 0));
    const Vec3 half_way = (Centre(900) + spot) * 0.5f;
    EXPECT_LT(glm::distance(boulder.transform().position(), half_way), 1e-3f);
}

TEST_F(ObstacleMotion, TheAngleIsDrawnAtFirstActivationFromMinusOneToOne) {
    bool seen[3] = {false, false, false};
    for (int seed = 1; seed <= 40; ++seed) {
        Obstacle1Controller& boulder = Obstacle(900, true);
        // The value 2 can't come out of the draw, so finding the drawn value below proves that it
        // was replaced.
        boulder.SetAngle(2.0f);  // overwritten by the draw
        Random::Global().Seed(seed);
        // The upper bound is excluded for whole numbers: the results are -1, 0 and 1, and halved
        // they give the angle. Adding 1 turns them into an index for the array.
        const int k = Random::Global().Range(-1, 2);
        Random::Global().Seed(seed);
        Steps(1);
        EXPECT_EQ(boulder.GetAngle(), 0.5f * static_cast<float>(k)) << "seed " << seed;
        seen[k + 1] = true;
        scene().DestroyImmediate(*boulder.transform().parent());
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << "-0.5, 0 and 0.5 all come up";
}

TEST_F(ObstacleMotion, AfterAHitItFliesTenUnitsAStepAndNeverRollsAgain) {
    Obstacle1Controller& boulder = Obstacle(700, true);
    Steps(20);
    // The boulder is now 100 ahead of the runner and would roll 4 a step. The hit has to stop
    // that, so the distance must stay at 700.
    runner().Distance = 600;  // rolling range
    boulder.FlyUp();
    EXPECT_EQ(boulder.FlyingUp, 0.1f);
    // Up is meant in the track's frame at 700, which is tilted with the track, and not along the
    // world's y axis. During the flight the pull towards the wall must be off as well, or the step
    // would not be exactly 10.
    const Vec3 up = TrackOffset(700, Vec3(0, 10, 0));
    for (int i = 0; i < 5; ++i) {
        const Vec3 before = boulder.transform().position();
        Steps(1);
        EXPECT_LT(glm::distance(boulder.transform().position(), before + up), 1e-3f);
        EXPECT_EQ(boulder.Distance(), 700.0f);
    }
    boulder.FlyUp();
    EXPECT_EQ(boulder.FlyingUp, 0.1f) << "a second hit changes nothing";
}

TEST_F(ObstacleMotion, TheSearchClimbsAtMostThreeAncestors) {
    GameObject& top = scene().CreateObject("Top");
    top.AddComponent<Obstacle1Controller>();
    GameObject* node = &top;
    for (int depth = 1; depth <= 4; ++depth)
        node = &node->AddChild("Level" + std::to_string(depth));
    // node is now the top's great-great-grandchild.
    GameObject* chain[5];
    chain[4] = node;
    // The chain is filled from the deepest node upwards, so an index is the number of levels below
    // the top, and index 0 is the top itself.
    for (int i = 3; i >= 0; --i) chain[i] = chain[i + 1]->transform().parent();
    for (int depth = 0; depth <= 4; ++depth) {
        Obstacle1Controller* found = Utils::GetObstacleController(*chain[depth]);
        if (depth <= 3)
            EXPECT_EQ(found, top.GetComponent<Obstacle1Controller>()) << depth << " below";
        else
            EXPECT_EQ(found, nullptr) << "four levels below is too far";
    }
    // An object with no parent ends the climb early and gives null.
    EXPECT_EQ(Utils::GetObstacleController(scene().CreateObject("Bare")), nullptr);
}

TEST_F(ObstacleMotion, StartRotationSetsTheLocalRotation) {
    Obstacle1Controller& c = Obstacle(300);
    c.SetStartRotation(Vec3(0, 0, 20));
    EXPECT_NEAR(c.transform().localEulerAngles().z, 20.0f, 1e-4f);
}

class FrameRoller : public ObstacleFixture {};

// Unlike the boulder, this roller isn't held at distance 0. Below it, the roller is no longer
// placed and keeps its last position.
TEST_F(FrameRoller, UnsetItSlipsBeforeTheStartAndStaysPut) {
    GameObject& mine = Body("Mine");
    mine.transform().SetPosition(Vec3(7, 8, 9));
    RollController& roller = mine.AddComponent<RollController>();
    Frames(5);
    EXPECT_LT(roller.GetDistance(), 0.0f);
    EXPECT_EQ(mine.transform().position(), Vec3(7, 8, 9));
}

// Five frames of 0.1 s at speed 60 take off 6 each, from 1000 to 970.
TEST_F(FrameRoller, RollsByFrameTimeAtTheEdgeRadius) {
    GameObject& mine = Body("Mine");
    RollController& roller = mine.AddComponent<RollController>();
    roller.SetDistance(1000);
    roller.SetRollSpeed(60);
    roller.SetAngle(0);
    mine.transform().SetPosition(Centre(970));
    Frames(5, 0.1f);                                   // frame times are clamped at 0.1 s
    EXPECT_NEAR(roller.GetDistance(), 970.0f, 1e-3f);  // 0.5 s at 60
    // The approach to the spot goes by frames and not by time, so frames of no length finish it
    // while the distance, and with it the spot, stays fixed.
    for (int i = 0; i < 30; ++i) Frame(0.0f);          // no time: it only closes in on its spot
    // Angle 0 at the edge radius of 45 is straight below the centre in the track's frame.
    const Vec3 spot = Centre(970) + TrackOffset(970, Vec3(0, -45, 0));
    EXPECT_LT(glm::distance(mine.transform().position(), spot), 1e-3f);
}

}  // namespace
}  // namespace tr::test
