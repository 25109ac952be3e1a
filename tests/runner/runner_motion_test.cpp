// The runner's per-frame motion: speed, placement, steering, swipes, the input block, the
// finish test, the trail and the menu loop.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animator.h"
#include "platform/ui_layer.h"
#include "tests/runner/runner_fixture.h"

namespace tr::test {
namespace {

// Drives the runner through whole game frames and checks the state each one leaves. Keys are set
// on the engine's input and stay down until released, while touches, and keys meant for a single
// frame, are added in the callback of Frames. Touches count only once the input block is lifted,
// so tests that swipe or steer by touch call Unblock after StartLevel. Where a test needs the end
// of the course, it writes the player's distance directly instead of running there.
Touch Moved(float dx, float dy) {
    Touch t;
    t.phase = TouchPhase::Moved;
    t.deltaPosition = {dx, dy};
    return t;
}

// The touch rule's own figures are in the reference screen's pixels: on a 1080 x 1920 screen
// they are the screen's.
void OnReferenceScreen(Engine& engine) { engine.screen() = Screen{1080, 1920, 1}; }

class RunnerMotion : public RunnerFixture {
  protected:
    // Runs until the runner passes 500 and checks the trail comes on in exactly that frame.
    void ExpectTrailAt500() {
        GameObject& trail = *player().ParticleStream;
        ASSERT_FALSE(trail.activeSelf());
        // The distance is tested before each frame, so the trail must be off up to 500 and on
        // after the very frame that passes it. From 40 at speed 0 this takes about 290 frames: 169
        // units while speeding up, then 291 at 130.
        for (int i = 0; i < 600 && player().Distance <= 500; ++i) {
            ASSERT_FALSE(trail.activeSelf()) << player().Distance;
            Frame();
        }
        ASSERT_GT(player().Distance, 500.0f);
        EXPECT_TRUE(trail.activeSelf());
    }
};

TEST_F(RunnerMotion, Reaches130After2_6SecondsWhateverTheFrameRate) {
    // From the second round on a level is already running, so this also checks that a new start
    // puts speed and distance back.
    for (const float dt : {1.0f / 60.0f, 1.0f / 45.0f, 1.0f / 30.0f, 0.1f}) {
        SCOPED_TRACE(dt);
        StartLevel(0, /*contacts=*/false);
        ASSERT_EQ(player().GetSpeed(), 0.0f);
        ASSERT_EQ(player().Distance, 40.0f);
        // Gives 156, 117, 78 and 26 frames for the four steps. The small subtraction keeps a
        // quotient such as 156.00001 from being rounded up to 157.
        const int reach = static_cast<int>(std::ceil(2.6f / dt - 1e-3f));
        float distance = 40;
        for (int i = 1; i <= reach + 30; ++i) {
            Frame(dt);
            const float expected = std::min(50.0f * dt * static_cast<float>(i), 130.0f);
            ASSERT_NEAR(player().GetSpeed(), expected, 1e-3f) << "frame " << i;
            // The speed is raised before the distance is advanced, so a frame moves by its new
            // speed: the first one at 1/60 s adds 0.8333 / 60 = 0.0139.
            distance += dt * player().GetSpeed();
            // In frame `reach` itself rounding may leave the speed a hair under the limit, so
            // exact equality is asked only afterwards, when the clamp has surely acted.
            if (i > reach) {
                ASSERT_EQ(player().GetSpeed(), 130.0f) << "frame " << i;
            }
        }
        EXPECT_NEAR(player().Distance, distance, 0.05f);
    }
}

// Worked out by hand from the track's rules: at level 0 the runner starts at distance 40 at
// speed 0 and gains 50 units/s per second, so the first frame ends at 40 + 50/3600 and the
// second at 40 + 150/3600. Both lie in segment 0, between (0, 0, 0) and
// (18.8546, -19.0781, 122.0882); the tunnel radius one segment ahead is 50, so the runner
// stands 45 from the axis, at the bottom (angle 0). It is turned by the mean of the track's
// Euler angles at d and d + 125, about (15.596, 15.596, 0) here (the rotations of segments
// 0, 1, 2 are 45 sin(k pi / 16) for k = 1, 2, 3 on x and y); the camera sits at (0, 20, -40)
// in that frame.
TEST_F(RunnerMotion, FirstPlacedFrameLandsOnTargetAndTheNextGoesHalfway) {
    StartLevel(0, false);
    // The count decides how far a frame goes towards its target: with 1 the runner lands on it,
    // with 2 it covers half of the way.
    EXPECT_EQ(player().GetIterations(), 1.0f);
    Frame();
    EXPECT_NEAR(player().Distance, 40.013889f, 1e-4f);
    ExpectNear(player().transform().position(), {2.7828f, -49.4502f, 27.4287f}, 2e-3f,
               "runner on target");
    ExpectNear(camera().position(), {-6.1299f, -19.4323f, -4.5008f}, 2e-3f, "camera on target");
    const Vec3 up = player().transform().rotation() * Vec3(0, 1, 0);
    ExpectNear(up, {0.0723f, 0.9632f, 0.2590f}, 2e-4f, "turned like the track");
    EXPECT_EQ(player().GetIterations(), 2.0f);

    // From now on each frame goes half of the way to its target: (2.7862, -49.4541, 27.4546)
    // for the runner at 40.041667.
    Frame();
    EXPECT_NEAR(player().Distance, 40.041667f, 1e-4f);
    // In z this is the middle of 27.4287 and 27.4546. The tolerance of 0.002 is well below the
    // half step of 0.013, so neither staying put nor going all the way would pass.
    ExpectNear(player().transform().position(), {2.7845f, -49.4521f, 27.4417f}, 2e-3f,
               "half of the way");
    ExpectNear(camera().position(), {-6.1294f, -19.4328f, -4.4937f}, 2e-3f,
               "camera half of the way");
}

TEST_F(RunnerMotion, BothKeysHeldTurnRightAndTheSpeedDecaysPerFrame) {
    StartLevel(0, false);
    engine->input().SetKey(Key::Left, true);
    engine->input().SetKey(Key::D, true);
    Frame();
    // The angle moves by the full speed of 2 first, and only then is the speed cut to 0.6 of
    // itself, 1.2. A positive angle is a turn to the right.
    EXPECT_FLOAT_EQ(player().GetRotation(), kDt * 2.0f);
    EXPECT_FLOAT_EQ(player().GetRotationSpeed(), 1.2f);
}

TEST_F(RunnerMotion, TouchSteeringSetsTheSpeedAndItDecays) {
    StartLevel(0, false);
    OnReferenceScreen(*engine);
    Unblock();
    Frames(1, kDt, [&](int) { engine->input().AddTouch(Moved(50, 0)); });
    EXPECT_FLOAT_EQ(player().GetRotation(), kDt * 4.0f);
    float rotation = player().GetRotation();
    for (const float speed : {2.4f, 1.44f, 0.864f}) {
        EXPECT_NEAR(player().GetRotationSpeed(), speed, 1e-5f);
        Frame();
        EXPECT_NEAR(player().GetRotation() - rotation, kDt * speed, 1e-6f);
        rotation = player().GetRotation();
    }
}

TEST_F(RunnerMotion, RotationStopsAt63Degrees) {
    StartLevel(0, false);
    engine->input().SetKey(Key::Right, true);
    // At 2 radians per second the limit is 33 frames from the middle and 66 from the other side,
    // so 180 frames end well inside the clamp and the value can be compared exactly.
    Frames(180);
    EXPECT_EQ(player().GetRotation(), 1.0995574f);
    // The right key has to be released first, since it wins while both directions are held.
    engine->input().SetKey(Key::Right, false);
    engine->input().SetKey(Key::A, true);
    Frames(180);
    EXPECT_EQ(player().GetRotation(), -1.0995574f);
}

// One frame's finger movement and whether it should start a jump.
struct SwipeCase {
    float dx, dy;
    bool jumps;
};

class RunnerSwipe : public RunnerFixture, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(RunnerSwipe, UpwardSwipeJumpsAboveTheThreshold) {
    const SwipeCase c = GetParam();
    StartLevel(0, false);
    OnReferenceScreen(*engine);
    Unblock();
    Frames(1, kDt, [&](int) { engine->input().AddTouch(Moved(c.dx, c.dy)); });
    EXPECT_EQ(player().GetJumpDirection() != 0, c.jumps);
    EXPECT_EQ(player().GetJumpPhase2(), c.jumps);
}

// An upward movement of 40 is still too little and 41 is enough; 50 up with 50 sideways is refused
// although it is beyond 40, because it is not mainly upward.
INSTANTIATE_TEST_SUITE_P(Thresholds, RunnerSwipe,
                         ::testing::Values(SwipeCase{10, 41, true}, SwipeCase{-10, 41, true},
                                           SwipeCase{0, 40, false}, SwipeCase{50, 50, false},
                                           SwipeCase{-50, 50, false}, SwipeCase{0, -60, false}),
                         [](const auto& info) {
                             // Test names may not hold a minus sign, so it is spelled out: (-10,
                             // 41) becomes DxMinus10Dy41.
                             auto n = [](float v) {
                                 return (v < 0 ? "Minus" : "") +
                                        std::to_string(static_cast<int>(std::abs(v)));
                             };
                             return "Dx" + n(info.param.dx) + "Dy" + n(info.param.dy);
                         });

// One physical swipe on five screens: 20 reference pixels to the right and 45 up in a frame
// (a jump), or 36 up (none: under the 40 of the rule), given in each screen's own pixels.
// Worked out by hand: reference = pixels * 1080 / the shorter side; the turn's speed is
// 20 * 2 / 25 = 1.6 rad/s everywhere.
TEST_F(RunnerMotion, TheSamePhysicalSwipeSteersAndJumpsAlikeOnEveryScreen) {
    const struct {
        int width, height;
        float dx, jump_dy, short_dy;
    } cases[] = {
        {1080, 1920, 20, 45, 36},  // the reference screen
        {720, 1280, 13.3333333f, 30, 24}, {1440, 2560, 26.6666667f, 60, 48},
        {1280, 720, 13.3333333f, 30, 24},  // landscape
        {2340, 1080, 20, 45, 36},
    };
    for (const auto& c : cases) {
        for (const bool jump : {true, false}) {
            SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) +
                         (jump ? ", the flick" : ", the short one"));
            TearDown();
            SetUp();
            engine->screen() = Screen{c.width, c.height, 1};
            StartLevel(0, false);
            Unblock();
            const float dy = jump ? c.jump_dy : c.short_dy;
            Frames(1, kDt, [&](int) { engine->input().AddTouch(Moved(c.dx, dy)); });
            EXPECT_NEAR(player().GetRotation(), kDt * 1.6f, 1e-6f);
            EXPECT_EQ(player().GetJumpDirection() != 0, jump);
        }
    }
}

TEST_F(RunnerMotion, OneSwipeOneJumpAndTheDashNeedsASecondSwipe) {
    StartLevel(0, false);
    OnReferenceScreen(*engine);
    Unblock();
    Frames(4, kDt, [&](int) { engine->input().AddTouch(Moved(0, 60)); });
    EXPECT_GT(player().GetJumpTime(), 0.0f);
    EXPECT_TRUE(player().GetAllowDash()) << "the same swipe going on does not dash";
    EXPECT_LT(player().GetDashTime(), 0.0f);

    Touch still = Moved(0, 0);
    still.phase = TouchPhase::Stationary;
    Frames(1, kDt, [&](int) { engine->input().AddTouch(still); });
    EXPECT_FALSE(player().GetJumpPhase2());
    Frames(1, kDt, [&](int) { engine->input().AddTouch(Moved(0, 60)); });
    EXPECT_FALSE(player().GetAllowDash());
    EXPECT_GT(player().GetDashTime(), 0.0f);
}

TEST_F(RunnerMotion, KeysWorkWhileTouchesAreBlocked) {
    StartLevel(0, false);
    ASSERT_TRUE(archon().IsInputBlocked());
    // This touch would both steer and jump if it were let through.
    Frames(1, kDt, [&](int) { engine->input().AddTouch(Moved(50, 60)); });
    EXPECT_EQ(player().GetRotation(), 0.0f);
    EXPECT_EQ(player().GetJumpDirection(), 0.0f);

    engine->input().SetKey(Key::D, true);
    Frames(1, kDt, [&](int) { engine->input().SetKey(Key::Space, true); });
    EXPECT_GT(player().GetRotation(), 0.0f);
    EXPECT_GT(player().GetJumpTime(), 0.0f);
    // The block is still on, so the keys worked in spite of it and not because it had run out.
    EXPECT_TRUE(archon().IsInputBlocked());
}

TEST_F(RunnerMotion, WinSequenceStartsAtTheFinishMinusOneSegmentWithoutPlacement) {
    StartLevel(0, false);
    Frames(200);
    ASSERT_EQ(player().GetSpeed(), 130.0f);
    const float start = track().GetMaxDistance() - TunnelGenerator::SegmentLength;
    // A frame at 130 covers 2.17 units: the first leaves the runner 0.83 short of the start, the
    // second takes it 1.33 past.
    player().Distance = start - 3.0f;  // this frame stops short, the next crosses
    Frame();
    ASSERT_FALSE(player().IsWinSequence());
    ASSERT_LT(player().Distance, start);

    // Taken after the last normal frame; the comparisons below use a tolerance of 0, so the
    // crossing frame may not move runner or camera at all.
    const Vec3 x = player().transform().position(), c = camera().position();
    // The HUD's progress marker follows the distance at every HUD update.
    const float marker = ui().Ship->GetComponent<UiRect>()->anchoredPosition.x;
    player().StartJump();  // on the ground: the jump step would move it this frame
    Frame();
    EXPECT_TRUE(player().IsWinSequence());
    EXPECT_GE(player().Distance, start);
    ExpectNear(player().transform().position(), x, 0, "not placed");
    ExpectNear(camera().position(), c, 0, "camera not placed");
    EXPECT_EQ(ui().Ship->GetComponent<UiRect>()->anchoredPosition.x, marker) << "no HUD update";
    EXPECT_EQ(player().GetJumpTime(), 0.0f) << "no jump step";
    EXPECT_EQ(player().GetBonusBricks().size(), 41u);
}

TEST_F(RunnerMotion, TrailSwitchesOnBeyond500InALevel) {
    StartLevel(0, false);
    ExpectTrailAt500();
}

TEST_F(RunnerMotion, TrailSwitchesOnBeyond500InTheMenu) {
    Frame();
    ASSERT_TRUE(player().InMenu);
    ExpectTrailAt500();
}

TEST_F(RunnerMotion, MenuRunnerIgnoresInputAndRebuildsTheCourseAtItsEnd) {
    Frame();
    ASSERT_TRUE(player().InMenu);
    engine->input().SetKey(Key::D, true);
    Frames(30, kDt, [&](int) { engine->input().AddTouch(Moved(50, 60)); });
    EXPECT_EQ(player().GetRotation(), 0.0f);
    EXPECT_EQ(player().GetJumpDirection(), 0.0f);

    const TunnelGenerator* old_track = &track();
    // So close to the end that a single frame crosses it at any speed above 0.6 units per second.
    player().Distance = track().GetMaxDistance() - TunnelGenerator::SegmentLength - 0.01f;
    const float speed = player().GetSpeed();
    Frame();
    EXPECT_NE(&track(), old_track);
    // Exactly 40, so the frame that rebuilds the course adds no movement on the new one.
    EXPECT_EQ(player().Distance, 40.0f);
    EXPECT_TRUE(player().InMenu);
    EXPECT_FLOAT_EQ(player().GetSpeed(), std::min(speed + 50 * kDt, 130.0f)) << "the speed is kept";
    EXPECT_GE(manager().Round, 50);
    EXPECT_LT(manager().Round, 200);
    Frame();
    EXPECT_GT(player().Distance, 40.0f);
}

TEST_F(RunnerMotion, RoundOverScreenSpaceRestartsTheLevelAndNothingElseMoves) {
    StartLevel(2, false);
    Frames(30);
    manager().GameOver(false);
    ASSERT_TRUE(ui().IsRoundOverVisible());
    const float d = player().Distance;
    Frames(10);
    EXPECT_EQ(player().Distance, d);
    EXPECT_EQ(player().GetCharacterAnimator()->currentState(), "Run");

    // Counted just before the key press, so the one report added must be the restart's and not the
    // end of the lost run.
    const size_t reports = analytics->reports.size();
    Frames(1, kDt, [&](int) { engine->input().SetKey(Key::Space, true); });
    EXPECT_FALSE(ui().IsRoundOverVisible());
    EXPECT_EQ(player().Distance, 40.0f);
    ASSERT_EQ(analytics->reports.size(), reports + 1);
    EXPECT_EQ(analytics->reports.back().event, "level_started");
    // Reports number levels from 1, so index 2 appears as 3.
    EXPECT_EQ(analytics->reports.back().level, "3");
}

TEST_F(RunnerMotion, SkinModelIsPutOnWithTheRightTrigger) {
    StartLevel(0, false);
    manager().SkinInUse = 3;
    player().SetPlayerSkin();
    GameObject& model = *player().GetPlayerModel();
    EXPECT_EQ(model.name(), "Skin3");
    EXPECT_EQ(model.transform().parent(), &player().gameObject());
    ExpectNear(model.transform().localPosition(), {0, -0.46f, 0}, 0);
    EXPECT_EQ(player().GetCharacterAnimator()->currentState(), "Run");

    ui().ShowGameOver(false);
    player().SetPlayerSkin(/*idle=*/ui().IsRoundOverVisible());
    EXPECT_EQ(player().GetCharacterAnimator()->currentState(), "Idle");
    Frame();
    int models = 0;
    for (auto& child : player().transform().children())
        models += child->name().rfind("Skin", 0) == 0;
    EXPECT_EQ(models, 1) << "the old model is gone at the end of the frame";
}

}  // namespace
}  // namespace tr::test
