// Jump and dash: air time, the dash rules, the dash speed and the footsteps pitch.
#include <gtest/gtest.h>

#include "platform/audio_source.h"
#include "tests/runner/runner_fixture.h"

namespace tr::test {
namespace {

// Steps the runner through jumps, dashes and hits one frame at a time and reads its state after
// each frame. The jump time is a phase that climbs from 0 to 0.5 at 1.3 per second and comes back
// down, and the jump direction is its signed rate, 0 on the ground. The dash time counts down from
// 0.3 and holds that phase still meanwhile. Jumps and hits are made by calling the player
// directly, so neither input nor obstacles play a part.
class RunnerJump : public RunnerFixture {
  protected:
    // Full speed takes 130 / 50 = 2.6 s, or 156 frames, so after 200 frames the tests can compare
    // with 130 exactly.
    void Running() {
        StartLevel(0, /*contacts=*/false);
        Frames(200);
    }
};

TEST_F(RunnerJump, AJumpStaysInTheAirAbout077Seconds) {
    Running();
    player().StartJump();
    EXPECT_EQ(player().GetJumpDirection(), 1.3f);
    int frames = 0, apex_frame = -1;
    // The jump time is still 0 right after StartJump, so the first frame has to run before the
    // condition is tested.
    do {
        Frame();
        ++frames;
        if (player().GetJumpTime() == 0.5f) {
            EXPECT_EQ(apex_frame, -1) << "the apex is clamped in exactly one frame";
            apex_frame = frames;
            EXPECT_EQ(player().GetJumpDirection(), -1.3f);
        }
    } while (player().GetJumpTime() > 0 && frames < 200);
    EXPECT_EQ(player().GetJumpTime(), 0.0f);
    EXPECT_EQ(player().GetJumpDirection(), 0.0f);
    // A frame adds 1.3 / 60 = 0.0217: 23 frames give 0.498 and the 24th would pass 0.5, so it is
    // clamped there.
    EXPECT_EQ(apex_frame, 24);
    EXPECT_GE(frames * kDt, 0.5f / 1.3f * 2);
    // The climb and the fall each round up to whole frames, so up to two frames come on top of the
    // ideal 0.769 s.
    EXPECT_LE(frames * kDt, 0.5f / 1.3f * 2 + 2 * kDt);
}

TEST_F(RunnerJump, OneDashPerJumpHoldingTheHeightAtTwiceTheTrackSpeed) {
    Running();
    player().StartJump();
    Frames(5);
    const float height = player().GetJumpTime();
    player().StartJump();
    EXPECT_FALSE(player().GetAllowDash());
    EXPECT_EQ(player().GetDashTime(), 0.3f);
    EXPECT_TRUE(player().DashParticles->activeSelf());
    player().StartJump();  // a third call in the same jump does nothing
    EXPECT_EQ(player().GetDashTime(), 0.3f);

    int frames = 0;
    while (player().GetDashTime() > 0 && frames < 60) {
        Frame();
        ++frames;
        EXPECT_EQ(player().GetJumpTime(), height);
        // The frame in which the dash runs out is left out of the speed check.
        if (player().GetDashTime() > 0) {
            EXPECT_EQ(player().GetSpeed(), 260.0f);
        }
    }
    EXPECT_NEAR(frames * kDt, 0.3f, 1.5f * kDt);
    EXPECT_FALSE(player().DashParticles->activeSelf());
    EXPECT_EQ(player().GetJumpDirection(), -1.3f) << "a dash while rising is followed by falling";
    Frame();
    EXPECT_EQ(player().GetJumpDirection(), -1.3f);
    EXPECT_LT(player().GetJumpTime(), height);
    EXPECT_EQ(player().GetSpeed(), 130.0f);

    RunUntil([&] { return player().GetJumpTime() == 0; }, 100);
    player().StartJump();
    EXPECT_TRUE(player().GetAllowDash()) << "landing re-arms the dash";
    EXPECT_EQ(player().GetJumpDirection(), 1.3f);
}

TEST_F(RunnerJump, ADashWhileFallingRisesToTheApexAgain) {
    Running();
    player().StartJump();
    // A frame moves the phase by 0.0217, so the first value at or below 0.2 is still above 0.178,
    // and the assertion below holds with room to spare.
    RunUntil([&] { return player().GetJumpDirection() < 0 && player().GetJumpTime() <= 0.2f; },
             100);
    const float phase = player().GetJumpTime();
    ASSERT_GT(phase, 0.15f);
    player().StartJump();
    RunUntil([&] { return player().GetDashTime() <= 0; }, 60);
    EXPECT_EQ(player().GetJumpTime(), phase) << "hovers for the dash";
    EXPECT_EQ(player().GetJumpDirection(), 1.3f);
    const int to_apex = RunUntil([&] { return player().GetJumpTime() == 0.5f; }, 100);
    EXPECT_NEAR(to_apex * kDt, (0.5f - phase) / 1.3f, 2 * kDt);
    RunUntil([&] { return player().GetJumpTime() == 0; }, 100);
    EXPECT_EQ(player().GetJumpDirection(), 0.0f);
}

TEST_F(RunnerJump, AHitOnTheGroundLeavesTheJumpAlone) {
    Running();
    // With rings in hand the hit does not lose the run, so frames go on afterwards.
    player().SetTotalRings(10);
    GameObject& block = scene().CreateObject("Block");
    player().OnTriggerEnter(block);
    EXPECT_EQ(player().GetDashTime(), 0.0f);
    Frame();
    // The countdown passes zero here without a dash behind it. That must not be taken for the end
    // of a dash, which would set the direction to -1.3 or 1.3 on the ground.
    EXPECT_LT(player().GetDashTime(), 0.0f);
    EXPECT_EQ(player().GetJumpDirection(), 0.0f);
    EXPECT_EQ(player().GetJumpTime(), 0.0f);
}

TEST_F(RunnerJump, InTheMenuTheJumpPlaysOutAndTheDashDoesNotSpeedUp) {
    Frame();
    ASSERT_TRUE(player().InMenu);
    Frames(300);
    const float speed = player().GetSpeed();
    player().StartJump();
    Frames(3);
    player().StartJump();
    Frame();
    EXPECT_GT(player().GetDashTime(), 0.0f);
    EXPECT_LE(player().GetSpeed(), 130.0f);
    EXPECT_GE(player().GetSpeed(), speed);
    RunUntil([&] { return player().GetJumpTime() == 0; }, 200);
    EXPECT_EQ(player().GetJumpDirection(), 0.0f);
}

TEST_F(RunnerJump, FootstepsPitchFollowsTheSpeed) {
    Running();
    Ref<AudioSource> steps = player().GetFootstepsSound();
    ASSERT_TRUE(steps) << "the sound is on in a fresh installation";
    EXPECT_TRUE(steps->loop());
    EXPECT_EQ(steps->volume(), 1.0f);
    EXPECT_FLOAT_EQ(steps->pitch(), 1.3f);

    player().StartJump();
    Frame();
    player().StartJump();
    Frame();
    EXPECT_FLOAT_EQ(steps->pitch(), 2.6f) << "dashing";
    RunUntil([&] { return player().GetJumpTime() == 0; }, 100);

    player().SetTotalRings(10);
    GameObject& block = scene().CreateObject("Block");
    player().OnTriggerEnter(block);
    Frame();
    // The hit takes the speed to 0 and one frame brings back 50 / 60. Pitch is speed / 100, as
    // with 1.3 at 130 and 2.6 at 260.
    EXPECT_FLOAT_EQ(steps->pitch(), 0.5f * kDt) << "the first frame after a hit";

    player().SetTotalRings(0);
    player().OnTriggerEnter(scene().CreateObject("Block2"));
    EXPECT_EQ(steps->volume(), 0.0f) << "a lost run silences the footsteps";
    EXPECT_TRUE(steps->isPlaying()) << "but keeps the channel";
    archon().StartGame(0);
    EXPECT_EQ(player().GetFootstepsSound().get(), steps.get())
        << "the same channel serves every level";
    EXPECT_EQ(steps->volume(), 1.0f);
}

}  // namespace
}  // namespace tr::test
