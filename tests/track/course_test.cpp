// The course of an ordinary level: slots, draws, walls, cross objects and the finish line.
#include <functional>
#include <map>
#include <tuple>

#include "obstacles/obstacle1_controller.h"
#include "obstacles/wall_controller.h"
#include "tests/track/course_fixture.h"
#include "track/track_data.h"

namespace tr::test {
namespace {

using Kind = ObstacleGenerator::Kind;

class Course : public CourseFixture {};

// Slot -> kinds placed there, in record order.
std::map<int, std::vector<Kind>> KindsBySlot(const ObstacleGenerator& g) {
    // Track objects and placements are parallel lists: index i in both means the same placed
    // object, the first giving its distance and the second its kind.
    std::map<int, std::vector<Kind>> out;
    for (size_t i = 0; i < g.GetTrackObjects().size(); ++i)
        out[CourseFixture::Slot(g.GetTrackObjects()[i])].push_back(g.GetPlacements()[i].kind);
    return out;
}

// The 27 records are 24 patterns in slots 3 to 26, the wall at 27, one cross object at 29 and the
// finish line at 32. Slot 30 could hold a second cross object in a longer level, but here the
// visited slots end at 29.
TEST_F(Course, LevelZeroSlots) {
    StartLevel(0);
    const ObstacleGenerator& g = course();
    ASSERT_EQ(g.GetTrackObjects().size(), 27u);
    ASSERT_EQ(g.GetPlacements().size(), 27u);
    auto slots = KindsBySlot(g);
    for (int s = 3; s <= 26; ++s) {
        // Indexing the map adds an empty list for a missing slot, so an unfilled slot fails this
        // size check before its first entry is read.
        ASSERT_EQ(slots[s].size(), 1u) << s;
        EXPECT_TRUE(slots[s][0] == Kind::Obstacle || slots[s][0] == Kind::Rings) << s;
    }
    EXPECT_EQ(slots[27], std::vector<Kind>{Kind::Wall});
    EXPECT_EQ(slots[29], std::vector<Kind>{Kind::Cross});
    EXPECT_EQ(slots[32], std::vector<Kind>{Kind::Finish});
    for (int s : {0, 1, 2, 28, 30, 31}) EXPECT_EQ(slots.count(s), 0u) << s;
    EXPECT_EQ(g.GetTrackObjects().back().Distance, 4000.0f);
    EXPECT_EQ(g.GetTrackObjects().back().Object, g.FinishLineObject());
    // Level 0 offers one obstacle pattern and two ring patterns.
    for (const auto& p : g.GetPlacements()) {
        if (p.kind == Kind::Obstacle) {
            EXPECT_EQ(p.pattern, 0);
        } else if (p.kind == Kind::Rings) {
            EXPECT_TRUE(p.pattern == 0 || p.pattern == 1);
        }
    }
}

// Slots that stay empty, such as 0 to 2 and 28, still use up their two draws. Level 0 visits 30
// slots, so 60 draws; level 8 visits 62, so 124.
TEST_F(Course, TwoDrawsPerVisitedSlot) {
    StartLevel(0);  // a live course to generate again on
    Random::Global().Seed(0);
    course().GenerateObstacles(0);
    EXPECT_TRUE(SameState(Random::Global().GetState(), StateAfter(0, 60)))
        << "slots 0 to 29, two draws each";
    Random::Global().Seed(8);
    StartLevel(8);
    // Starting the level has already used draws, so the generator is seeded again to begin the
    // count from a known state.
    Random::Global().Seed(8);
    course().GenerateObstacles(8);
    EXPECT_TRUE(SameState(Random::Global().GetState(), StateAfter(8, 124))) << "slots 0 to 61";
}

// The first block gives 24 patterns, a wall and two cross objects, 27 in all. The second gives 26
// patterns in slots 33 to 58, a wall at 59 and one cross object at 61, so 28. The finish line
// makes 56.
TEST_F(Course, LevelEightSlots) {
    StartLevel(8);
    const ObstacleGenerator& g = course();
    EXPECT_EQ(g.GetTrackObjects().size(), 56u);
    auto slots = KindsBySlot(g);
    for (int s : {27, 59}) EXPECT_EQ(slots[s], std::vector<Kind>{Kind::Wall}) << s;
    for (int s : {29, 30, 61}) EXPECT_EQ(slots[s], std::vector<Kind>{Kind::Cross}) << s;
    for (int s : {28, 31, 32, 60, 62, 63}) EXPECT_EQ(slots.count(s), 0u) << s;
    EXPECT_EQ(slots[64], std::vector<Kind>{Kind::Finish});
}

// Replays the course's draws to find what each wall must show: half of every ring counted
// before it (ring patterns at block positions 1-26, three per cross slot whose first draw
// was 1), never reset.
std::vector<int> ExpectedWallNumbers(int level, int slots_run) {
    const auto obstacles = TrackData::GetObstaclesList(0, level);
    const auto rings = TrackData::GetRingsList(0, level);
    std::vector<int> walls;
    int coins = 0;
    Random::Global().Seed(level);
    // A run of 32 segments visits slots 0 to 29, and one of 64 visits 0 to 61.
    for (int i = 0; i <= slots_run - 3; ++i) {
        // Both draws are made before any slot is skipped; skipping first would shift the sequence
        // for every later slot. The first draw also picks the list that bounds the second, so e is
        // a valid index into rings only when kind is 1.
        const int kind = Random::Global().Range(0, 2);
        const int e =
            Random::Global().Range(0, static_cast<int>(kind ? rings.size() : obstacles.size()));
        const int m = i % 32;
        if (i < 3 || m == 0) continue;
        // The halving is a whole-number division, so 13 rings counted show as 6. The cross objects
        // at 29 and 30 come after their block's wall and count only towards the next one.
        if (m == 27) walls.push_back(coins / 2);
        if (kind == 1 && m <= 26)
            coins += ObstacleGenerator::coin_counts[static_cast<size_t>(rings[e]->Prefab)];
        if (kind == 1 && (m == 29 || m == 30)) coins += 3;
    }
    return walls;
}

// The number is checked in three places for each wall: the placement record, the controller and
// the label's text. The whole sequence is then compared with a replay of the draws, which reseeds
// the global generator but runs only once the level has been placed.
TEST_F(Course, WallsShowHalfTheRingsCountedBefore) {
    for (int level : {0, 5, 9, 16, 30}) {
        StartLevel(level);
        std::vector<int> shown;
        for (size_t i = 0; i < course().GetTrackObjects().size(); ++i) {
            if (course().GetPlacements()[i].kind != Kind::Wall) continue;
            GameObject& wall = *course().GetTrackObjects()[i].Object;
            auto* controller = wall.transform().FirstChild()->GetComponent<WallController>();
            ASSERT_TRUE(controller);
            EXPECT_EQ(controller->Rings, course().GetPlacements()[i].rings);
            ASSERT_TRUE(controller->Text);
            EXPECT_EQ(controller->Text->text, std::to_string(controller->Rings));
            EXPECT_EQ(controller->Text->gameObject().transform().parent(),
                      wall.transform().FirstChild())
                << "the label of this copy, not the template's";
            shown.push_back(controller->Rings);
        }
        EXPECT_EQ(shown, ExpectedWallNumbers(level, tunnel().MaxRunRingCount)) << "level " << level;
    }
}

TEST_F(Course, PlacedObjectsStandAtTheirSegmentSwitchedOff) {
    StartLevel(16);
    const auto& records = course().GetTrackObjects();
    for (size_t i = 0; i < records.size(); ++i) {
        GameObject& obj = *records[i].Object;
        const float d = records[i].Distance;
        EXPECT_FALSE(obj.activeSelf());
        EXPECT_EQ(obj.transform().parent(), &tunnel().gameObject());
        const Vec3 p = obj.transform().position();
        EXPECT_LT(glm::length(p - *tunnel().GetTrackSegmentPositionAtDistance(d)), 1e-3f);
        // The finish line is turned to its segment's rotation, while the other objects take the
        // rotation at the segment's start.
        const bool finish = course().GetPlacements()[i].kind == Kind::Finish;
        const Vec3 e = finish ? tunnel().GetTrackSegmentRotationAtDistance(d)
                              : tunnel().GetTrackSegmentStartRotationAtDistance(d);
        // Forward vectors are compared rather than angles, because different Euler triples can
        // describe the same direction. Roll about that direction is not covered.
        const Vec3 forward = obj.transform().forward(), want = RotateByEuler(e, Vec3(0, 0, 1));
        EXPECT_LT(glm::length(forward - want), 1e-4f);
        if (finish) continue;
        // Walls, ring patterns and cross objects must all yield this controller on their first
        // child, holding exactly the distance in the record.
        auto* controller = obj.transform().FirstChild()->GetComponent<Obstacle1Controller>();
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->Distance(), d);
    }
}

TEST_F(Course, SameLevelSameCourseWhateverTheGeneratorState) {
    // Course entries carry kind, pattern and ring count. Scenery entries carry only their
    // distance, with -1 in place of a kind.
    auto snapshot = [&] {
        std::vector<std::tuple<float, int, int, int>> out;
        for (size_t i = 0; i < course().GetTrackObjects().size(); ++i) {
            const auto& p = course().GetPlacements()[i];
            out.emplace_back(course().GetTrackObjects()[i].Distance, static_cast<int>(p.kind),
                             p.pattern, p.rings);
        }
        for (const auto& b : scenery().GetTrackObjects()) out.emplace_back(b.Distance, -1, 0, 0);
        return out;
    };
    StartLevel(12);
    const auto first = snapshot();
    // Leaves the generator in an unrelated state, so the second start can match only if the level
    // does not depend on what was drawn before it.
    Random::Global().Seed(987654);
    Random::Global().Range(0, 100);
    StartLevel(12);
    EXPECT_EQ(snapshot(), first);
    // A different level must give a different snapshot, which shows that the comparison can tell
    // two courses apart.
    StartLevel(13);
    EXPECT_NE(snapshot(), first);
}

// ExpectedWallNumbers adds up coin_counts without looking at any coins, so this test ties that
// table to the objects tagged as coins in the ring prefabs.
TEST_F(Course, RingPatternsHoldTheirCoinCounts) {
    StartLevel(0);
    const auto& prefabs = course().RingPrefabs;
    ASSERT_GE(prefabs.size(), 12u);
    ASSERT_GE(course().ObjectPrefabs.size(), 25u);
    for (size_t k = 0; k < 12; ++k) {
        std::vector<GameObject*> coins;
        // A std::function because the walk calls itself by name, which a lambda held in an auto
        // variable cannot do. It visits the prefab's root as well as its descendants.
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            if (o.CompareTag("coin")) coins.push_back(&o);
            for (auto& c : o.transform().children()) walk(*c);
        };
        walk(*prefabs[k]);
        EXPECT_EQ(static_cast<int>(coins.size()), ObstacleGenerator::coin_counts[k])
            << "pattern " << k;
        EXPECT_TRUE(prefabs[k]->transform().FirstChild()->GetComponent<Obstacle1Controller>());
    }
}

}  // namespace
}  // namespace tr::test
