// The finish: the rise along the bonus bricks, the brick presented, the rings won, the
// dashing arrival and the slide-out.
#include <gtest/gtest.h>

#include <cmath>

#include "core/archon.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/mesh.h"
#include "platform/text_label.h"
#include "runner/bonus_brick_controller.h"
#include "tests/runner/runner_fixture.h"

namespace tr::test {
namespace {

// Puts the runner just short of the finish with a chosen ring count and checks what the win
// sequence makes of it: how high and how fast it rises, which of the 41 bricks is presented, what
// is paid out and when the game ends. Approach() does the set-up for the table and column tests,
// which then step frames and compare the state of player, bricks and manager. Order matters in it:
// level start, run-up, ring count, distance, then the frame that streams in the finish. The dash
// test makes its own approach, and the formula test needs only a started level.
class RunnerWin : public RunnerFixture {
  protected:
    float Start() { return track().GetMaxDistance() - TunnelGenerator::SegmentLength; }
    float Stop() { return track().GetMaxDistance() + 80 - TunnelGenerator::SegmentLength; }
    // Level 0 at full speed, one frame short of the win sequence (moved there, then one
    // frame run, so that the finish line has been streamed in).
    void Approach(int rings) {
        StartLevel(0, /*contacts=*/false);
        Frames(200);
        // Set after the run-up, so that nothing in those 200 frames can alter the count the test
        // asked for.
        player().SetTotalRings(rings);
        player().Distance = Start() - 3;
        Frame();
        // A failed ASSERT leaves only this helper, not the calling test, so callers check
        // IsWinSequence() themselves after their next frame.
        ASSERT_FALSE(player().IsWinSequence());
    }
    BonusBrickController& Brick(int i) {
        return *player().GetBonusBricks()[static_cast<size_t>(i)];
    }
};

// One row of the table: `target` is the height of the rise in units, `brick` an index from 0 to
// 40, and `won` the rings paid out with the bonus included.
struct WinCase {
    int rings;
    float target;
    int brick;
    int won;
    bool hovers;  // reaches the stop point before the rise ends
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WinCase; failures then show this sentence instead of raw bytes.
void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.rings << " rings: rise to " << c.target << ", brick " << c.brick << ", " << c.won
        << " won" << (c.hovers ? ", hovers" : "");
}

class RunnerWinTable : public RunnerWin, public ::testing::WithParamInterface<WinCase> {};

TEST_P(RunnerWinTable, RiseTargetBrickAndRingsWon) {
    const WinCase c = GetParam();
    Approach(c.rings);
    // Read before the sequence starts, so the later difference is exactly what the finish pays.
    const int balance = manager().Rings();
    Frame();
    ASSERT_TRUE(player().IsWinSequence());
    EXPECT_EQ(player().GetWinSequenceFloatDistanceMax(), c.target);
    EXPECT_EQ(player().GetTotalRingsWithBonus(), c.won);

    int frames = 0;
    // Holds the position from before the latest frame; when the loop ends, that is the one before
    // the frame that ended the game.
    Vec3 before{0};
    while (!manager().IsGameOver && frames < 1000) {
        before = player().transform().position();
        Frame();
        ++frames;
    }
    ASSERT_TRUE(manager().IsGameOver);
    ExpectNear(player().transform().position(), before, 0,
               "the presenting frame does not move the runner");
    // The rise doubles its speed from 21 rings on: 20 and 21 rings both rise 90 units, in 1.8 s
    // and 0.9 s.
    const float rate = c.rings < 21 ? 50.0f : 100.0f;
    // The slack of one and a half frames covers the rounding up to whole frames and the presenting
    // frame, which adds time but no movement.
    EXPECT_NEAR(frames * kDt, c.target / rate, 1.5f * kDt);
    EXPECT_EQ(player().GetWinSequenceFloatDistance(), c.target);
    for (int i = 0; i < 41; ++i)
        EXPECT_EQ(Brick(i).GetPresentTime() > 0, i == c.brick) << "brick " << i;
    // The speed drops to zero only at the stop point. With no rings the rise lasts 10 / 50 = 0.2
    // s, too short to cover the 80 units to it.
    EXPECT_EQ(player().GetSpeed() == 0, c.hovers);
    EXPECT_EQ(manager().Rings(), balance + c.won);
    ASSERT_FALSE(analytics->reports.empty());
    EXPECT_EQ(analytics->reports.back().event, "level_finished");
    EXPECT_TRUE(analytics->reports.back().completed);
    // The reported score is the plain ring count, without the bonus.
    EXPECT_EQ(analytics->reports.back().score, static_cast<float>(c.rings));

    const Vec3 still = player().transform().position();
    Frames(5);
    ExpectNear(player().transform().position(), still, 0, "the game is over: nothing moves");
}

// The pairs sit on edges: 20 and 21 straddle the change of speed, 81 and 82 share a height and
// brick but not a payout, 200 and 250 share the greatest height. Test names come from the ring
// count, so it must be unique in the list.
INSTANTIATE_TEST_SUITE_P(
    Rings, RunnerWinTable,
    ::testing::Values(WinCase{0, 10, 0, 0, false}, WinCase{20, 90, 10, 28, true},
                      WinCase{21, 90, 10, 29, true}, WinCase{81, 330, 40, 212, true},
                      WinCase{82, 330, 40, 216, true}, WinCase{200, 810, 40, 1000, true},
                      WinCase{250, 810, 40, 1250, true}),
    [](const auto& info) { return "Rings" + std::to_string(info.param.rings); });

// The rows fit rings * (1 + rings / 50), with the factor capped at 5 and the fraction dropped: 25
// * 1.5 = 37.5 gives 37, and 250 * 5 gives 1250.
TEST_F(RunnerWin, BonusFormulaTable) {
    StartLevel(0, false);
    const int table[][2] = {{0, 0},    {10, 12},   {20, 28},    {25, 37},
                            {50, 100}, {100, 300}, {200, 1000}, {250, 1250}};
    for (auto& row : table) {
        player().SetTotalRings(row[0]);
        EXPECT_EQ(player().GetTotalRingsWithBonus(), row[1]) << row[0];
    }
}

TEST_F(RunnerWin, BricksFormAColumnOnTheFinishLineAndOnlyThePresentedOneSlidesOut) {
    Approach(2);  // presents brick 1
    Frame();
    GameObject* finish = Brick(0).transform().parent();
    ASSERT_NE(finish, nullptr);
    const auto& materials = track().BrickMaterials;
    for (int i = 0; i < 41; ++i) {
        BonusBrickController& b = Brick(i);
        EXPECT_EQ(b.GetIndex(), i);
        EXPECT_EQ(b.transform().parent(), finish);
        ExpectNear(b.transform().localPosition(), {0, 20.0f * i - 40, 0}, 1e-4f);
        EXPECT_EQ(b.MeshRenderer->material(), materials[static_cast<size_t>(i) % materials.size()]);
        // The multiplier in tenths, which keeps the label in whole numbers: brick 3 is 13, "x1.3";
        // brick 20 is 30, "x3" with no decimal.
        const int tenths = 10 + i;
        const std::string expected = "x" + std::to_string(tenths / 10) +
                                     (tenths % 10 ? "." + std::to_string(tenths % 10) : "");
        EXPECT_EQ(b.Text->text, expected);
    }
    EXPECT_EQ(Brick(0).Text->text, "x1");
    EXPECT_EQ(Brick(10).Text->text, "x2");
    EXPECT_EQ(Brick(40).Text->text, "x5");

    RunUntil([&] { return manager().IsGameOver; }, 200);
    ASSERT_GT(Brick(1).GetPresentTime(), 0.0f);
    // Frames go on after the game is over because the brick's slide-out, unlike the runner, still
    // moves then.
    Frames(60);
    EXPECT_EQ(Brick(1).GetPresentTime(), 0.0f) << "the slide-out is over";
    const Vec3 out = Brick(1).transform().localPosition();
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_EQ(out.y, -20.0f);
    EXPECT_NEAR(out.z, -11.31f, 0.01f)
        << "about 11 units towards the runner at 60 frames per second";
    for (int i = 0; i < 41; ++i) {
        if (i != 1) ExpectNear(Brick(i).transform().localPosition(), {0, 20.0f * i - 40, 0}, 1e-4f);
    }
}

TEST_F(RunnerWin, DashingArrivalStopsExactlyAtTheStopPointAndTheRocketLoops) {
    StartLevel(0, false);
    Frames(200);
    player().SetTotalRings(100);  // rises 410 units at 100 per second
    engine->input().SetKey(Key::Right, true);
    Frames(60);  // turned to the 63-degree limit
    engine->input().SetKey(Key::Right, false);
    player().StartJump();
    Frame();
    player().StartJump();  // the dash
    // At 260 units per second a frame covers about 4.3 units, so from 5 short the first frame
    // stays outside the sequence and the second enters it.
    player().Distance = Start() - 5;
    Frame();
    ASSERT_FALSE(player().IsWinSequence());
    Frame();
    ASSERT_TRUE(player().IsWinSequence());
    ASSERT_EQ(player().GetSpeed(), 260.0f);
    EXPECT_FALSE(player().GetFootstepsSound() && player().GetFootstepsSound()->volume() > 0)
        << "the footsteps fall silent";

    int frames = 0;
    while (player().Distance < Stop() && frames < 100) {
        EXPECT_EQ(player().GetSpeed(), 260.0f);
        Frame();
        ++frames;
    }
    EXPECT_EQ(player().Distance, Stop());
    EXPECT_EQ(player().GetSpeed(), 0.0f);
    EXPECT_TRUE(player().UpParticleStream->activeSelf());
    EXPECT_EQ(player().GetCharacterAnimator()->currentState(), "Idle");
    // Kept in a local because the player's own handle is expected to be empty at the end, when
    // this source must still be checked for having stopped.
    Ref<AudioSource> rocket = player().GetRocketSound();
    ASSERT_TRUE(rocket);
    EXPECT_TRUE(rocket->loop());
    EXPECT_TRUE(rocket->isPlaying());

    // Tops the frames already spent reaching the stop point up to 40 in total.
    Frames(40 - frames);
    EXPECT_LT(std::fabs(player().GetRotation()), 1.0f * kDeg2Rad)
        << "rolled back to the bottom in 40 frames";
    Frames(10);
    EXPECT_EQ(player().Distance, Stop()) << "hovers";

    // The rise takes 410 / 100 = 4.1 s, about 246 frames, so 400 leaves room.
    RunUntil([&] { return manager().IsGameOver; }, 400);
    ASSERT_TRUE(manager().IsGameOver);
    EXPECT_FALSE(player().GetRocketSound());
    EXPECT_FALSE(rocket->isPlaying());
    EXPECT_GT(Brick(40).GetPresentTime(), 0.0f);
}

}  // namespace
}  // namespace tr::test
