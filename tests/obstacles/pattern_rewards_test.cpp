// Every ring, gold nugget and shield an obstacle pattern holds must be reachable: the
// streaming destroys a pattern once the runner is more than 100 units past its start, so a
// reward laid further along would vanish before the runner got to it.
#include <functional>
#include <string>
#include <vector>

#include "core/tags.h"
#include "platform/scene.h"
#include "tests/support/game_fixture.h"
#include "track/course_plan.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"

namespace tr::test {
namespace {

constexpr int kObstaclePatterns = 25;
constexpr float kDestroyedPast = 100;  // units past a pattern's start

class PatternRewards : public GameFixture {};

TEST_F(PatternRewards, EveryRewardLiesBeforeThePatternIsDestroyed) {
    Frame();
    manager().StartGame(14);
    TunnelGenerator& track = *manager().TunnelGenerator;
    ObstacleGenerator& course = *track.gameObject().GetComponent<ObstacleGenerator>();
    for (const TrackObj& record : course.GetTrackObjects())
        if (GameObject* obj = record.Object.get()) scene().DestroyImmediate(*obj);

    const TrackLayout layout = track.Layout();
    std::vector<CoursePlacement> plan;
    for (int k = 0; k < kObstaclePatterns; ++k) {
        const float d = static_cast<float>(3 + k) * kSegmentLength;
        plan.push_back({CourseKind::Obstacle, k, 0, 3 + k, d, *layout.PositionAt(d),
                        layout.StartRotationAt(d)});
    }
    course.PlaceCourse(plan);
    ASSERT_EQ(course.GetTrackObjects().size(), plan.size());

    int rewards = 0;
    for (int k = 0; k < kObstaclePatterns; ++k) {
        GameObject& root = *course.GetTrackObjects()[static_cast<size_t>(k)].Object;
        const Vec3 start = root.transform().position();
        const Vec3 ahead = root.transform().forward();
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            if (o.CompareTag(tags::kCoin) || o.CompareTag(tags::kGold) ||
                o.CompareTag(tags::kShield)) {
                ++rewards;
                const float along = glm::dot(o.transform().position() - start, ahead);
                EXPECT_LT(along, kDestroyedPast)
                    << "pattern " << k << ": " << o.name() << " (" << o.tag() << ") lies "
                    << along << " units along";
            }
            for (const auto& child : o.transform().children()) walk(*child);
        };
        walk(root);
    }
    EXPECT_GT(rewards, 0) << "the patterns hold no rewards at all: the walk found nothing";
}

}  // namespace
}  // namespace tr::test
