// The props that take a random pose (tilted blocks, trees, boulders), the barrier by level,
// and the wall's number.
#include <cmath>
#include <set>

#include "obstacles/barrier1_controller.h"
#include "obstacles/obstacle1_controller.h"
#include "obstacles/start_pose_controllers.h"
#include "obstacles/wall_controller.h"
#include "platform/random.h"
#include "platform/text_label.h"
#include "tests/obstacles/obstacle_fixture.h"

namespace tr::test {
namespace {

// Replays the random draws a prop should make, then lets the prop make them itself and compares
// the pose. Both sides share the one global generator, so it is seeded twice: once for the
// expected draws and once just before the prop's first frame. An extra draw in between would shift
// every later value. The barrier tests also compare the generator's state, which shows how many
// draws were taken, and then follow the block over many frames. The wall test needs no draw.
class Poses : public ObstacleFixture {
  protected:
    // The tilt about local z, in degrees from -180 to 180.
    static float Tilt(const GameObject& obj) {
        const float z = obj.transform().localEulerAngles().z;
        // A tilt of -20 is read back as 340, and 340 - 360 gives -20 again.
        return z > 180 ? z - 360 : z;
    }
    // Runs the first activation of a fresh prop made by `make` under the seed.
    template <class Make>
    GameObject& Activate(int seed, Make make) {
        GameObject& body = Body("Prop");
        make(body);
        // Seeded after make(), so nothing drawn while the prop is put together can shift its pose.
        Random::Global().Seed(seed);
        Frame(0);
        return body;
    }
    // Destroys the holder above the prop, and the prop with it; the reference from Activate must
    // not be used afterwards.
    void Drop(GameObject& body) { scene().DestroyImmediate(*body.transform().parent()); }
};

TEST_F(Poses, BlockTiltsByWholeStepsTowardsZero) {
    std::set<int> seen;
    for (int seed = 1; seed <= 150; ++seed) {
        Random::Global().Seed(seed);
        const float r = Random::Global().Range(-25.0f, 25.0f);
        // trunc cuts towards zero: a draw of -17.3 gives -1.73, then -1, so -10. Draws between -10
        // and 10 all stand upright, and 20 is reached only from the outer 5 degrees on each side.
        const float expected = 10 * std::trunc(r / 10);
        GameObject& body = Activate(seed, [](GameObject& b) {
            b.AddComponent<Obstacle1Controller>();
            Block1Controller& block = b.AddComponent<Block1Controller>();
            block.Step = 10;
        });
        const float tilt = Tilt(body);
        EXPECT_NEAR(tilt, expected, 1e-3f) << "seed " << seed;
        // Rounded, because the angle comes back through a rotation and may be slightly off the
        // whole number.
        seen.insert(static_cast<int>(std::lround(tilt)));
        Drop(body);
    }
    EXPECT_EQ(seen, (std::set<int>{-20, -10, 0, 10, 20}));
}

TEST_F(Poses, BlockWithoutAStepTiltsByTheDrawItself) {
    // Step keeps its default here, so the draw must arrive uncut; Activate seeds with 8 again to
    // repeat it.
    Random::Global().Seed(8);
    const float r = Random::Global().Range(-25.0f, 25.0f);
    GameObject& body = Activate(8, [](GameObject& b) {
        b.AddComponent<Obstacle1Controller>();
        b.AddComponent<Block1Controller>();
    });
    EXPECT_NEAR(Tilt(body), r, 1e-3f);
}

TEST_F(Poses, TreesNeverTiltByFifteenNorBouldersBySixty) {
    int tree_min = 0, tree_max = 0, boulder_min = 0, boulder_max = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        Random::Global().Seed(seed);
        // The whole-number Range leaves out its upper end, so this gives -15 to 14.
        const int a = Random::Global().Range(-15, 15);
        GameObject& tree = Activate(seed, [](GameObject& b) {
            b.AddComponent<Obstacle1Controller>();
            b.AddComponent<Tree1Controller>();
        });
        const int tilt = static_cast<int>(std::lround(Tilt(tree)));
        EXPECT_EQ(tilt, a);
        tree_min = std::min(tree_min, tilt);
        tree_max = std::max(tree_max, tilt);
        Drop(tree);

        GameObject& rock =
            Activate(seed, [](GameObject& b) { b.AddComponent<Boulder1Controller>(); });
        const int turn = static_cast<int>(std::lround(Tilt(rock)));
        boulder_min = std::min(boulder_min, turn);
        boulder_max = std::max(boulder_max, turn);
        Drop(rock);
    }
    EXPECT_EQ(tree_min, -15);
    EXPECT_EQ(tree_max, 14);
    // The expected turns span 120 values, so one seed rarely hits an end. With fewer seeds, -60 or
    // 59 might not turn up at all.
    EXPECT_EQ(boulder_min, -60);
    EXPECT_EQ(boulder_max, 59);
}

class Barrier : public ObstacleFixture {
  protected:
    GameObject& block() { return *block_; }
    Barrier1Controller& Make(int round, int seed) {
        // Round counts from 0, so 2 is level 3. It is set and published before the barrier's first
        // frame, in which the pose is drawn.
        manager().Round = round;
        manager().PublishCourse();
        GameObject& body = Body("Barrier");
        block_ = &body.AddChild("Block");
        Barrier1Controller& barrier = body.AddComponent<Barrier1Controller>();
        barrier.Block = Ref<GameObject>(block_);
        Random::Global().Seed(seed);
        Frame(0);
        return barrier;
    }
    // Equal states mean the barrier drew exactly as often as the test did, even where a surplus
    // draw would not change the pose.
    static bool SameState(const Random::State& a, const Random::State& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    // Points at the block of the latest Make and dangles once a test has destroyed that barrier.
    GameObject* block_ = nullptr;
};

// Level 3 as shown: one draw, upright, and it never moves.
TEST_F(Barrier, BelowLevelIndexFourOnlyItsHeightIsDrawn) {
    for (int seed = 1; seed <= 20; ++seed) {
        Random::Global().Seed(seed);
        const int k = Random::Global().Range(0, 3);
        const Random::State after_one = Random::Global().GetState();
        Make(2, seed);
        EXPECT_TRUE(SameState(Random::Global().GetState(), after_one)) << "seed " << seed;
        // k is 0, 1 or 2, which puts the block at -50, -30 or -10.
        EXPECT_EQ(block().transform().localPosition(), Vec3(0, 20.0f * k - 50, 0));
        EXPECT_EQ(block().transform().localRotation(), Quat(1, 0, 0, 0));
        // Two seconds, short of the full period of pi seconds at which a bobbing block would be
        // back near its start.
        Frames(120);
        EXPECT_EQ(block().transform().localPosition(), Vec3(0, 20.0f * k - 50, 0)) << "no bob";
        // Two steps up: from the block to the barrier, then to the barrier's holder.
        scene().DestroyImmediate(*block().transform().parent()->transform().parent());
    }
}

TEST_F(Barrier, FromLevelIndexFourHalfTheBarriersTilt) {
    int tilted = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        Random::Global().Seed(seed);
        const int k = Random::Global().Range(0, 3);
        const bool tilt = Random::Global().Range(0, 10) >= 5;
        // The third draw happens only for a tilted barrier, and the state check below depends on
        // that. t runs from -4 to 3, so the tilt is -40 to 30 degrees and can be 0.
        const int t = tilt ? Random::Global().Range(-4, 4) : 0;
        const Random::State after = Random::Global().GetState();
        Make(4, seed);
        EXPECT_TRUE(SameState(Random::Global().GetState(), after)) << "seed " << seed;
        EXPECT_EQ(block().transform().localPosition().y, 20.0f * k - 50);
        float z = block().transform().localEulerAngles().z;
        if (z > 180) z -= 360;
        EXPECT_NEAR(z, 10.0f * t, 1e-3f) << "seed " << seed;
        tilted += tilt;
        scene().DestroyImmediate(*block().transform().parent()->transform().parent());
    }
    // About 30 of 60 are expected; the wide limits only rule out a share far from half.
    EXPECT_GT(tilted, 15);
    EXPECT_LT(tilted, 45);
}

// The rise is the sum of 0.4 sin(2 t) over the frames: about 24 at 60 frames a second and 12
// at 30 over the first half period (pi / 2 seconds).
TEST_F(Barrier, FromLevelIndexSixItBobsByAFixedAmountPerFrame) {
    for (int fps : {60, 30}) {
        Barrier1Controller& barrier = Make(6, 3);
        const float start = block().transform().localPosition().y;
        const float dt = 1.0f / static_cast<float>(fps);
        float expected = start, angle = 0, highest = start;
        const int frames = static_cast<int>(std::lround(kPi / 2 / dt));
        for (int i = 0; i < frames; ++i) {
            Frame(dt);
            // The sine is added before the angle moves on, so the first frame adds nothing. The
            // step is not scaled by dt, which is why half the frame rate gives half the rise.
            expected += 0.4f * std::sin(angle);
            angle += 2 * dt;
            highest = std::max(highest, block().transform().localPosition().y);
        }
        EXPECT_NEAR(block().transform().localPosition().y, expected, 1e-2f);
        EXPECT_NEAR(highest - start, fps == 60 ? 24.0f : 12.0f, 0.6f) << fps << " fps";
        EXPECT_EQ(barrier.GetBasePosition(), block().transform().localPosition());
        scene().DestroyImmediate(*block().transform().parent()->transform().parent());
    }
}

TEST_F(Barrier, StandsStillWhilePaused) {
    Make(6, 3);
    Frames(20);
    const Vec3 before = block().transform().localPosition();
    engine->time().timeScale = 0;
    // A zero frame time alone would not hold the block: with the angle stuck near 0.67, each frame
    // would still add about 0.25, some 148 units over 600 frames.
    Frames(600);  // ten seconds of pause
    EXPECT_EQ(block().transform().localPosition(), before);
    engine->time().timeScale = 1;
    Frames(5);
    EXPECT_NE(block().transform().localPosition(), before) << "and goes on afterwards";
}

TEST_F(Poses, WallShowsAndKeepsItsNumber) {
    GameObject& body = Body("Wall");
    TextLabel& label = body.AddChild("Label").AddComponent<TextLabel>();
    WallController& wall = body.AddComponent<WallController>();
    wall.Text = Ref<TextLabel>(&label);
    // No frame runs before the checks, so SetRings itself has to write the label.
    wall.SetRings(12);
    EXPECT_EQ(label.text, "12");
    EXPECT_EQ(wall.Rings, 12);
}

}  // namespace
}  // namespace tr::test
