// A bonus level looks like one from its first frame: its own tunnel surface and a banner
// over the start, which ordinary levels and their tunnels never get.
#include <gtest/gtest.h>

#include "platform/mesh.h"
#include "tests/track/course_fixture.h"

namespace tr::test {
namespace {

class BonusLook : public CourseFixture {
  protected:
    const Material* Surface() {
        return tunnel().gameObject().GetComponent<MeshRenderer>()->materials.at(0).get();
    }
    GameObject* Banner() {
        for (const auto& child : tunnel().gameObject().transform().children())
            if (child->name() == "BonusBanner") return child.get();
        return nullptr;
    }
};

TEST_F(BonusLook, BonusLevelsGetTheirOwnSurfaceAndTheBannerOrdinaryOnesNeither) {
    StartLevel(0);
    const Material* ordinary = Surface();
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Banner()->activeInHierarchy());
    for (int level : {7, 15}) {
        StartLevel(level);
        ASSERT_TRUE(manager().BonusRound()) << level;
        EXPECT_NE(Surface(), ordinary) << level;
        ASSERT_NE(Surface()->texture, nullptr);
        EXPECT_NE(Surface()->texture, ordinary->texture);
        ASSERT_NE(Banner(), nullptr);
        EXPECT_TRUE(Banner()->activeInHierarchy()) << level;
    }
    StartLevel(8);
    EXPECT_EQ(Surface(), ordinary) << "the next ordinary level is back to the ordinary look";
    EXPECT_FALSE(Banner()->activeInHierarchy());
}

TEST_F(BonusLook, TheBannerSpansTheTrackBeforeTheFirstSlotOfTheBonusCourse) {
    StartLevel(7);
    const GameObject& banner = *Banner();
    const auto at = tunnel().GetTrackSegmentPositionAtDistance(2 * TunnelGenerator::SegmentLength);
    ASSERT_TRUE(at.has_value());
    EXPECT_LT(glm::length(banner.transform().position() - *at), 1e-3f);
    // Nothing of the course stands there: the bonus course starts at slot 3.
    EXPECT_GE(course().GetTrackObjects().front().Distance, 3 * TunnelGenerator::SegmentLength);
}

}  // namespace
}  // namespace tr::test
