// Levels planned without a scene: the plan's shape for any level index, its draws, and
// that placing a plan draws nothing.
#include <climits>

#include "content/track_templates.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "tests/track/course_fixture.h"
#include "track/level_plan.h"

namespace tr::test {
namespace {

LevelPlan Plan(int index, bool bonus) {
    return PlanLevel({index, bonus, index}, BuildingTemplateCount(),
                     TunnelGenerator::kDefaultSegmentRadius, Random::Global());
}

std::vector<int> SlotsOf(const LevelPlan& plan, CourseKind kind) {
    std::vector<int> out;
    for (const CoursePlacement& p : plan.course)
        if (p.kind == kind) out.push_back(p.slot);
    return out;
}

TEST(LevelPlanTest, TrackLengthForHugeIndexes) {
    struct Case {
        int index;
        bool bonus;
        int segments;
    };
    // 536870912 * 4 blocks would overflow an int if multiplied before the cap.
    for (const Case& c :
         {Case{23, false, 96}, Case{536870911, false, 128}, Case{536870912, false, 128},
          Case{INT_MAX - 1, false, 128}, Case{INT_MAX, true, 32}, Case{INT_MAX, false, 128}})
        EXPECT_EQ(TrackLength({c.index, c.bonus, c.index}), c.segments) << c.index;
}

TEST(LevelPlanTest, LargestIndexesPlanFullCourses) {
    // INT_MAX - 1 is an ordinary level: four blocks, every pattern of the catalogue allowed.
    const LevelPlan longest = Plan(INT_MAX - 1, false);
    EXPECT_EQ(longest.run_segments, 128);
    EXPECT_EQ(longest.chain.size(), 130u);
    // Block 0: 24 patterns, wall, cross at 29 and 30; blocks 1 and 2: 26 + 1 + 2; block 3
    // (slots 96 to 125 visited): 26 + 1 + 1; the finish line.
    EXPECT_EQ(longest.course.size(), 114u);
    EXPECT_EQ(SlotsOf(longest, CourseKind::Wall), (std::vector<int>{27, 59, 91, 123}));
    EXPECT_EQ(SlotsOf(longest, CourseKind::Cross), (std::vector<int>{29, 30, 61, 62, 93, 94, 125}));
    EXPECT_EQ(SlotsOf(longest, CourseKind::Finish), std::vector<int>{128});
    EXPECT_EQ(longest.course.back().distance, 16000.0f);
    // Slots 0 to 128 outside block positions 28 to 31: 4 * 28 + 1 pairs.
    EXPECT_EQ(longest.scenery.size(), 226u);

    // INT_MAX has its three low bits set: a bonus level.
    const LevelPlan bonus = Plan(INT_MAX, true);
    EXPECT_EQ(bonus.run_segments, 32);
    EXPECT_EQ(bonus.course.size(), 51u);
}

TEST(LevelPlanTest, DrawsCourseThenScenery) {
    // Level 0: 30 slots visited, two draws each; 29 furnished slots, two draws each.
    Plan(0, false);
    Random::State after = Random::Global().GetState();
    Random::Global().Seed(0);
    for (int i = 0; i < 60 + 58; ++i) Random::Global().Next();
    const Random::State want = Random::Global().GetState();
    EXPECT_TRUE(after.x == want.x && after.y == want.y && after.z == want.z && after.w == want.w);
}

TEST(LevelPlanTest, DrawsOnlyFromTheGeneratorItIsGiven) {
    // Level 9: 64 segments run, 66 in the chain. The course visits slots 0 to 61, two draws
    // each; the scenery furnishes slots 0-27, 32-59 and 64, two draws each.
    Random::Global().Seed(42);
    const Random::State global_before = Random::Global().GetState();
    Random own;
    const LevelPlan plan = PlanLevel({9, false, 9}, BuildingTemplateCount(),
                                     TunnelGenerator::kDefaultSegmentRadius, own);
    const Random::State global_after = Random::Global().GetState();
    EXPECT_TRUE(global_after.x == global_before.x && global_after.w == global_before.w);
    Random want(9);
    for (int i = 0; i < 2 * 62 + 2 * 57; ++i) want.Next();
    EXPECT_TRUE(own.GetState().x == want.GetState().x && own.GetState().w == want.GetState().w);

    // The same plan as one drawn from the engine's generator.
    const LevelPlan global = Plan(9, false);
    ASSERT_EQ(plan.course.size(), global.course.size());
    for (size_t i = 0; i < plan.course.size(); ++i) {
        EXPECT_EQ(plan.course[i].kind, global.course[i].kind) << i;
        EXPECT_EQ(plan.course[i].pattern, global.course[i].pattern) << i;
    }
    ASSERT_EQ(plan.scenery.size(), global.scenery.size());
    for (size_t i = 0; i < plan.scenery.size(); ++i)
        EXPECT_EQ(plan.scenery[i].model, global.scenery[i].model) << i;
}

class Placing : public CourseFixture {};

TEST_F(Placing, InstantiatingATemplateDrawsNothing) {
    StartLevel(0);
    std::vector<Ref<GameObject>> templates;
    for (const auto* list :
         {&course().ObjectPrefabs, &course().RingPrefabs, &course().CrossObjectPrefabs,
          &course().WallPrefabs, &course().FinishLinePrefabs, &scenery().BuildingPrefabs})
        templates.insert(templates.end(), list->begin(), list->end());
    ASSERT_GE(templates.size(), 25u + 12u + 3u + 1u);
    Scene& scene = engine->scene();
    Random::Global().Seed(42);
    const Random::State before = Random::Global().GetState();
    for (const Ref<GameObject>& t : templates) {
        GameObject& copy = scene.Instantiate(*t, &tunnel().gameObject());
        copy.SetActive(false);
    }
    EXPECT_TRUE(SameState(Random::Global().GetState(), before));
}

TEST_F(Placing, ALevelStartPlacesItsPlan) {
    for (int level : {3, 7, 24}) {
        StartLevel(level);
        const LevelPlan plan = Plan(level, GameManager::IsBonusLevel(level));
        const auto& records = course().GetTrackObjects();
        ASSERT_EQ(records.size(), plan.course.size()) << level;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].Distance, plan.course[i].distance);
            EXPECT_EQ(records[i].Object->transform().position(), plan.course[i].position);
        }
        const auto& buildings = scenery().GetTrackObjects();
        ASSERT_EQ(buildings.size(), plan.scenery.size()) << level;
        for (size_t i = 0; i < buildings.size(); ++i)
            EXPECT_EQ(buildings[i].Object->transform().position(), plan.scenery[i].position);
    }
}

TEST_F(Placing, PlacingAPlanBuildsWhatALevelStartBuildsAndDrawsNothing) {
    // Level 9 started as the menus start it, then the same level from a plan drawn from a
    // generator of its own, placed on a fresh copy of the tunnel template.
    StartLevel(9);
    const std::vector<Vec3> vertices = tunnel().Vertices();
    std::vector<Vec3> placed, buildings;
    for (const TrackObj& r : course().GetTrackObjects())
        placed.push_back(r.Object->transform().position());
    for (const TrackObj& r : scenery().GetTrackObjects())
        buildings.push_back(r.Object->transform().position());

    Random own;
    const LevelPlan plan = tunnel().Plan({9, false, 9}, own);
    Scene& scene = engine->scene();
    scene.DestroyImmediate(tunnel().gameObject());
    GameObject& copy = scene.Instantiate(*manager().TunnelPrefab);
    manager().TunnelGenerator = Ref<TunnelGenerator>(copy.GetComponent<TunnelGenerator>());
    Random::Global().Seed(42);
    const Random::State before = Random::Global().GetState();
    tunnel().PlaceLevel(plan);
    EXPECT_TRUE(SameState(Random::Global().GetState(), before));

    EXPECT_EQ(tunnel().MaxRunRingCount, 64);
    EXPECT_EQ(tunnel().RingCount, 66);
    EXPECT_EQ(tunnel().GetMaxDistance(), 8000.0f);
    EXPECT_EQ(tunnel().Vertices(), vertices);
    const auto& records = course().GetTrackObjects();
    ASSERT_EQ(records.size(), placed.size());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_FALSE(records[i].Object->activeSelf()) << i;
        EXPECT_EQ(records[i].Object->transform().position(), placed[i]) << i;
    }
    ASSERT_EQ(scenery().GetTrackObjects().size(), buildings.size());
    for (size_t i = 0; i < buildings.size(); ++i)
        EXPECT_EQ(scenery().GetTrackObjects()[i].Object->transform().position(), buildings[i]);
}

}  // namespace
}  // namespace tr::test
