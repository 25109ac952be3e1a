// The pattern catalogue and its selection by difficulty.
#include "track/track_data.h"

#include <gtest/gtest.h>

namespace tr::test {
namespace {

// Reduces a list of entry pointers to pattern numbers, keeping the order, so a failed comparison
// prints readable values.
std::vector<int> Prefabs(const std::vector<const TrackObject*>& list) {
    std::vector<int> out;
    for (const TrackObject* e : list) out.push_back(e->Prefab);
    return out;
}

TEST(TrackData, CataloguesInOrder) {
    ASSERT_EQ(TrackData::TrackObstacles().size(), 25u);
    ASSERT_EQ(TrackData::TrackRings().size(), 12u);
    // Difficulty does not rise with the pattern number: obstacle 9 has difficulty 3, below
    // obstacle 4. Code that needs an order by difficulty cannot rely on the catalogue's order.
    const int obstacle_difficulty[25] = {0,  1,  2,  3,  4,  5,  6,  15, 20, 3,  9,  11, 15,
                                         16, 21, 14, 16, 17, 19, 21, 23, 25, 27, 29, 31};
    const int ring_difficulty[12] = {0, 0, 1, 2, 4, 5, 6, 14, 3, 3, 7, 8};
    for (int i = 0; i < 25; ++i) {
        const TrackObject& e = TrackData::TrackObstacles()[static_cast<size_t>(i)];
        EXPECT_EQ(e.Prefab, i);
        EXPECT_EQ(e.Difficulty, obstacle_difficulty[i]) << i;
        EXPECT_EQ(e.NextExclusions.has_value(), i >= 12 && i <= 14) << i;
        if (e.NextExclusions) {
            // The three patterns exclude one another and also themselves.
            EXPECT_EQ(*e.NextExclusions, (std::vector<int>{12, 13, 14}));
        }
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(TrackData::TrackRings()[static_cast<size_t>(i)].Prefab, i);
        EXPECT_EQ(TrackData::TrackRings()[static_cast<size_t>(i)].Difficulty, ring_difficulty[i])
            << i;
    }
    // Equal contents but different addresses: each of the two entries holds its own vector. &*
    // reaches the vector inside the optional, which must have a value.
    EXPECT_NE(&*TrackData::TrackObstacles()[12].NextExclusions,
              &*TrackData::TrackObstacles()[13].NextExclusions);
}

TEST(TrackData, ListsByLevel) {
    using V = std::vector<int>;
    const V level9 = {0, 1, 2, 3, 9, 4, 5, 6, 10};
    const V rings8 = {0, 1, 2, 3, 8, 9, 4, 5, 6, 10, 11};
    struct Case {
        int level;
        V obstacles, rings;
    };
    // Lists are ordered by difficulty, with ties in catalogue order, and the upper bound is
    // inclusive. At level 3, obstacles 3 and 9 both have difficulty 3 and appear as 3, 9; at level
    // 7, obstacle 9 still comes before 4.
    const Case cases[] = {
        {0, {0}, {0, 1}},
        {1, {0, 1}, {0, 1, 2}},
        {2, {0, 1, 2}, {0, 1, 2, 3}},
        {3, {0, 1, 2, 3, 9}, {0, 1, 2, 3, 8, 9}},
        {7, {0, 1, 2, 3, 9, 4, 5, 6}, {0, 1, 2, 3, 8, 9, 4, 5, 6, 10}},
        {8, {0, 1, 2, 3, 9, 4, 5, 6}, rings8},
        {10, level9, rings8},
        {13, {0, 1, 2, 3, 9, 4, 5, 6, 10, 11}, rings8},
        {14, {0, 1, 2, 3, 9, 4, 5, 6, 10, 11, 15}, {0, 1, 2, 3, 8, 9, 4, 5, 6, 10, 11, 7}},
        {16,
         {0, 1, 2, 3, 9, 4, 5, 6, 10, 11, 15, 7, 12, 13, 16},
         {0, 1, 2, 3, 8, 9, 4, 5, 6, 10, 11, 7}},
        {22,
         {0, 1, 2, 3, 9, 4, 5, 6, 10, 11, 15, 7, 12, 13, 16, 17, 18, 8, 14, 19},
         {0, 1, 2, 3, 8, 9, 4, 5, 6, 10, 11, 7}},
        {31,
         {0, 1, 2, 3, 9, 4, 5, 6, 10, 11, 15, 7, 12, 13, 16, 17, 18, 8, 14, 19, 20, 21, 22, 23, 24},
         {0, 1, 2, 3, 8, 9, 4, 5, 6, 10, 11, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Prefabs(TrackData::GetObstaclesList(0, c.level)), c.obstacles)
            << "level " << c.level;
        EXPECT_EQ(Prefabs(TrackData::GetRingsList(0, c.level)), c.rings) << "level " << c.level;
    }
    // The highest difficulty is 31, so any level from there on gets the full catalogue.
    EXPECT_EQ(TrackData::GetObstaclesList(0, 999).size(), 25u);
}

TEST(TrackData, EmptyRangesAndSharedEntries) {
    // A range above the highest difficulty and a reversed range both yield an empty list, not an
    // error.
    EXPECT_TRUE(TrackData::GetObstaclesList(32, 40).empty());
    EXPECT_TRUE(TrackData::GetRingsList(5, 4).empty());
    const auto a = TrackData::GetRingsList(0, 8);
    const auto b = TrackData::GetRingsList(0, 8);
    EXPECT_EQ(a, b);  // the same shared entries, in distinct lists
    EXPECT_NE(&a, &b);
    // The lists point into the catalogue itself, so its entries must stay in place while a list is
    // in use.
    EXPECT_EQ(a[0], &TrackData::TrackRings()[0]);
}

}  // namespace
}  // namespace tr::test
