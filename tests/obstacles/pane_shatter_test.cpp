// The smash pane as the runner meets it: whole after an ordinary hit (on the ground, or in
// the air before the dash) and in the menu, shattered into a burst of shards, its glass gone,
// when the dash goes through.
#include "obstacles/pane_shatter.h"

#include <gtest/gtest.h>

#include "content/obstacle_kit.h"
#include "platform/mesh.h"
#include "platform/particle_system.h"
#include "tests/runner/runner_fixture.h"

namespace tr::test {
namespace {

class PaneShatters : public RunnerFixture {
  protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        StartLevel(0, /*contacts=*/false);
        Frames(120);
        player().SetTotalRings(10);
        GameObject& root = scene().CreateObject("Root");
        pane_ = &SmashPane(root, kit_, Vec3(0, -17, 60), {56, 66, 3});
        Frame();
    }
    void Meet() { pane_->GetComponent<PaneShatter>()->OnTriggerEnter(player().gameObject()); }
    bool Whole() { return pane_->GetComponent<MeshRenderer>()->enabled; }
    ParticleSystem& Shards() { return *pane_->GetComponent<PaneShatter>()->Shards.get(); }
    void JumpAndDash() {
        player().StartJump();
        Frame();
        player().StartJump();
        Frame();
        ASSERT_FALSE(player().GetAllowDash());
        ASSERT_GT(player().GetJumpTime(), 0.0f);
    }

    ObstacleKit kit_;
    GameObject* pane_ = nullptr;
};

TEST_F(PaneShatters, StaysWholeOnTheGroundAndBeforeTheDash) {
    Meet();
    EXPECT_TRUE(Whole());
    player().StartJump();
    Frame();
    Meet();
    EXPECT_TRUE(Whole()) << "in the air, dash not spent";
    EXPECT_FALSE(Shards().gameObject().activeSelf());
}

TEST_F(PaneShatters, TheDashBreaksItIntoShardsThatRunOut) {
    JumpAndDash();
    Meet();
    EXPECT_FALSE(Whole());
    ASSERT_TRUE(Shards().gameObject().activeInHierarchy());
    Frame();
    EXPECT_GT(Shards().particles().size(), 10u);
    const size_t burst = Shards().particles().size();
    Meet();  // a second touch breaks nothing more
    EXPECT_LE(Shards().particles().size(), burst);
    Frames(90);
    EXPECT_FALSE(Shards().IsAlive()) << "the shards are gone after a second and a half";
}

TEST_F(PaneShatters, TheMenuRunnerLeavesItWhole) {
    JumpAndDash();
    player().InMenu = true;
    Meet();
    EXPECT_TRUE(Whole());
}

}  // namespace
}  // namespace tr::test
