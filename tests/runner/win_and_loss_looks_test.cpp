// What the finish and a hit look like beyond their rules: the brick the runner hits bursts
// in its own colour, the whole multipliers stand out, and a lost ring spins and blinks out
// while its flight stays what the rules say.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/mesh.h"
#include "platform/particle_system.h"
#include "platform/text_label.h"
#include "runner/bonus_brick_controller.h"
#include "runner/lost_ring_controller.h"
#include "tests/runner/runner_fixture.h"

namespace tr::test {
namespace {

class WinLooks : public RunnerFixture {
  protected:
    // Level 0 with no rings, into the win sequence: the first brick is presented.
    void WinWithNoRings() {
        StartLevel(0, /*contacts=*/false);
        Frames(200);
        player().SetTotalRings(0);
        player().Distance = track().GetMaxDistance() - TunnelGenerator::SegmentLength - 3;
        Frames(2);
        ASSERT_TRUE(player().IsWinSequence());
        ASSERT_EQ(player().GetBonusBricks().size(), 41u);
    }
    BonusBrickController& Brick(int i) {
        return *player().GetBonusBricks()[static_cast<size_t>(i)];
    }
};

TEST_F(WinLooks, OnlyTheHitBrickBurstsAndInItsOwnColour) {
    WinWithNoRings();
    for (int i = 0; i < 41; ++i) {
        ASSERT_NE(Brick(i).HitEffect, nullptr) << i;
        EXPECT_FALSE(Brick(i).HitEffect->IsAlive()) << i << ": nothing before the hit";
    }
    RunUntil([&] { return manager().IsGameOver; }, 60);
    ASSERT_TRUE(manager().IsGameOver);
    Frame();
    EXPECT_TRUE(Brick(0).HitEffect->IsAlive());
    EXPECT_FALSE(Brick(0).HitEffect->particles().empty());
    for (int i = 1; i < 41; ++i) EXPECT_FALSE(Brick(i).HitEffect->IsAlive()) << i;
    // Its sparks start in the brick's colour, lightened towards white: the same hue.
    for (int i : {0, 1, 2}) {
        const Vec3 brick = Vec3(Brick(i).MeshRenderer->material()->color);
        const Vec3 spark = Vec3(Brick(i).HitEffect->startColor);
        EXPECT_GT(spark.x, brick.x - 1e-4f);
        EXPECT_GT(spark.y, brick.y - 1e-4f);
        EXPECT_GT(spark.z, brick.z - 1e-4f);
        EXPECT_LT(glm::length(glm::normalize(spark - brick) - glm::normalize(Vec3(1) - brick)),
                  1e-3f)
            << i;
    }
}

TEST_F(WinLooks, WholeMultipliersAreLargerGoldLabelsOnTheFaceTowardsTheRunner) {
    WinWithNoRings();
    const float plain = Brick(1).Text->size;
    for (int i = 0; i < 41; ++i) {
        const TextLabel& label = *Brick(i).Text;
        const bool whole = i % 10 == 0;  // x1, x2, ..., x5
        EXPECT_EQ(label.size > plain, whole) << label.text;
        if (whole)
            EXPECT_GT(label.color.x, label.color.z + 0.4f) << label.text << " in gold";
        else
            EXPECT_EQ(label.color, Vec4(1, 1, 1, 1)) << label.text;
        // The runner comes along the finish line's +z: the label is on the brick's -z face.
        EXPECT_LT(label.transform().localPosition().z, -4.0f);
    }
}

TEST_F(WinLooks, NeighbouringBricksNeverShareAColour) {
    StartLevel(0);
    const auto& materials = track().BrickMaterials;
    ASSERT_GE(materials.size(), 2u);
    for (size_t i = 0; i < materials.size(); ++i) {
        const auto& a = materials[i]->color;
        const auto& b = materials[(i + 1) % materials.size()]->color;
        EXPECT_GT(glm::length(Vec3(a) - Vec3(b)), 0.3f) << i;
    }
}

TEST_F(WinLooks, ALostRingSpinsBlinksOutAtTheEndAndKeepsItsScaleAndFlight) {
    StartLevel(0);
    Frames(10);
    player().SetTotalRings(10);
    player().LoseRings(1);
    std::vector<LostRingController*> rings;
    scene().FindObjectsOfType(rings, true);
    ASSERT_EQ(rings.size(), 1u);
    LostRingController& ring = *rings[0];
    Ref<GameObject> alive(&ring.gameObject());
    ASSERT_NE(ring.Model, nullptr);
    Frame();
    const Quat first = ring.Model->transform().localRotation();
    Frame();
    EXPECT_LT(std::abs(glm::dot(first, ring.Model->transform().localRotation())), 0.9999f)
        << "spins as it flies";
    bool blinked_early = false, blinked_late = false;
    while (alive && ring.GetTimer() > 0) {
        Frame();
        if (!alive) break;
        EXPECT_NEAR(glm::length(ring.transform().localScale() - Vec3(0.7f)), 0, 1e-6f);
        const bool off = !ring.Model->activeSelf();
        if (off && ring.GetTimer() > 0.5f) blinked_early = true;
        if (off && ring.GetTimer() <= 0.5f) blinked_late = true;
    }
    EXPECT_FALSE(blinked_early);
    EXPECT_TRUE(blinked_late);
    EXPECT_FALSE(alive) << "gone after its two seconds";
}

}  // namespace
}  // namespace tr::test
