// Buildings beside the track: where they stand, how many, the draws and their window.
#include <cmath>

#include "tests/track/course_fixture.h"

namespace tr::test {
namespace {

// Checks how buildings are laid out beside the track and how updates switch them on, off and
// finally destroy them. Each test starts a level, then reads the records of GetTrackObjects, which
// come in pairs: the k-th furnished slot, counted from 0, has its left building at 2k and its
// right one at 2k + 1. Slots lie 125 apart, so records 4 and 5 belong to slot 2, at distance 250.
class Scenery : public CourseFixture {};

// Level 0 furnishes slots 0 to 27 and 32, so 29 slots give 58 buildings; level 8 furnishes 57
// slots, which gives 114.
TEST_F(Scenery, BuildingsPerTrack) {
    struct Case {
        int level;
        size_t buildings;
        std::vector<int> slots;
    };
    std::vector<int> level0, level8;
    for (int s = 0; s <= 27; ++s) level0.push_back(s);
    level0.push_back(32);
    for (int s = 0; s <= 27; ++s) level8.push_back(s);
    for (int s = 32; s <= 59; ++s) level8.push_back(s);
    level8.push_back(64);
    for (const Case& c : {Case{0, 58, level0}, Case{8, 114, level8}}) {
        StartLevel(c.level);
        const auto& records = scenery().GetTrackObjects();
        ASSERT_EQ(records.size(), c.buildings);
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(Slot(records[i]), c.slots[i / 2]) << i;
        EXPECT_EQ(records.back().Distance, tunnel().GetMaxDistance());
    }
}

// At the lowest quality level each side keeps every other building, the two sides in
// turn: left at the 1st, 3rd, ... furnished slot, right at the 2nd, 4th, ...
TEST_F(Scenery, LowQualityKeepsEveryOtherBuildingOfEachSide) {
    StartLevel(0);
    const auto& records = scenery().GetTrackObjects();
    ASSERT_EQ(records.size(), 58u);
    for (size_t i = 0; i < records.size(); ++i) {
        const size_t furnished = i / 2;  // 0-based
        const bool left = i % 2 == 0;
        // The first slot wants 0 for record 0 and 1 for record 1; the second slot swaps them, 1
        // for record 2 and 0 for record 3.
        const int want = (left == (furnished % 2 == 0)) ? 0 : 1;
        std::vector<MeshRenderer*> renderers;
        records[i].Object->GetComponentsInChildren(renderers);
        ASSERT_FALSE(renderers.empty());
        for (const MeshRenderer* r : renderers) EXPECT_EQ(r->minQualityLevel, want) << i;
    }
}

TEST_F(Scenery, TwoDrawsPerFurnishedSlotAfterTheCourse) {
    StartLevel(0);
    // Seeding after StartLevel leaves its draws out, so only Generate is counted: 29 slots times
    // two draws is 58.
    Random::Global().Seed(3);
    scenery().Generate(0);
    EXPECT_TRUE(SameState(Random::Global().GetState(), StateAfter(3, 58)));
}

TEST_F(Scenery, FirstPairFlanksTheTrack) {
    StartLevel(0);
    const auto& records = scenery().GetTrackObjects();
    GameObject& left = *records[0].Object;
    GameObject& right = *records[1].Object;
    // About 8.78 degrees; 120 times its cosine and sine gives the 118.59 and 18.31 expected below.
    const float w = 45.0f * std::sin(0.19634955f);
    const Vec3 lp = left.transform().position(), rp = right.transform().position();
    EXPECT_NEAR(lp.x, -118.59f, 0.01f);
    EXPECT_NEAR(lp.y, 0.0f, 1e-4f);
    EXPECT_NEAR(lp.z, 18.31f, 0.01f);
    EXPECT_NEAR(rp.x, 118.59f, 0.01f);
    EXPECT_NEAR(rp.z, -18.31f, 0.01f);
    EXPECT_NEAR(lp.x, -120 * std::cos(w * kDeg2Rad), 1e-3f);
    for (GameObject* b : {&left, &right}) {
        const Vec3 want = RotateByEuler(Vec3(w, w, 0), Vec3(0, 0, 1));
        EXPECT_LT(glm::length(b->transform().forward() - want), 1e-4f);
    }
    const Vec3 le = left.transform().FirstChild()->transform().localEulerAngles();
    const Vec3 re = right.transform().FirstChild()->transform().localEulerAngles();
    EXPECT_NEAR(le.y, 270.0f, 1e-3f);  // -90, read back in 0 ... 360
    EXPECT_NEAR(re.y, 90.0f, 1e-3f);
}

TEST_F(Scenery, WindowAroundTheRunner) {
    StartLevel(0);
    scenery().UpdateObjects(0);
    for (const TrackObj& r : scenery().GetTrackObjects())
        EXPECT_EQ(r.Object->activeSelf(), r.Distance <= 1750) << r.Distance;
    scenery().UpdateObjects(500);
    EXPECT_FALSE(scenery().GetTrackObjects()[4].Object->IsPendingDestroy())
        << "250 is not more than 250 behind";
    // Slot 2 is now 251 behind, so both its buildings go; record 6, in slot 3, is only 126 behind.
    scenery().UpdateObjects(501);
    EXPECT_TRUE(scenery().GetTrackObjects()[4].Object->IsPendingDestroy());
    EXPECT_TRUE(scenery().GetTrackObjects()[5].Object->IsPendingDestroy());
    EXPECT_FALSE(scenery().GetTrackObjects()[6].Object->IsPendingDestroy());
}

TEST_F(Scenery, LowerBoundIsStrict) {
    StartLevel(0);
    scenery().UpdateObjects(375);  // 250 lies exactly 125 behind
    EXPECT_FALSE(scenery().GetTrackObjects()[4].Object->activeSelf());
    EXPECT_TRUE(scenery().GetTrackObjects()[6].Object->activeSelf());
    // Stepping back works because a building 125 behind is switched off, not destroyed; at 374 the
    // gap is 124.
    scenery().UpdateObjects(374);
    EXPECT_TRUE(scenery().GetTrackObjects()[4].Object->activeSelf());
}

}  // namespace
}  // namespace tr::test
