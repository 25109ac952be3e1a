// Every ring, gold nugget and shield a pattern holds must be reachable: the streaming destroys
// a pattern once the runner is more than 100 units past its start, so a reward laid further
// along would vanish before the runner got to it, and one laid just short of that would be
// gone a frame after it came within reach. A dashing runner at 30 frames a second covers
// almost 9 units a frame, so rewards stay 10 units short.
#include <functional>
#include <string>
#include <vector>

#include "names/tags.h"
#include "platform/scene.h"
#include "tests/support/game_fixture.h"
#include "track/course_plan.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"

namespace tr::test {
namespace {

constexpr int kObstaclePatterns = 25;
constexpr int kRingPatterns = 12;
constexpr float kLastReward = 90;  // units past a pattern's start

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
    for (int k = 0; k < kObstaclePatterns + kRingPatterns; ++k) {
        const bool rings = k >= kObstaclePatterns;
        const int pattern = rings ? k - kObstaclePatterns : k;
        const float d = static_cast<float>(3 + k) * kSegmentLength;
        plan.push_back({rings ? CourseKind::Rings : CourseKind::Obstacle, pattern,
                        rings ? kCoinCounts[static_cast<size_t>(pattern)] : 0, 3 + k, d,
                        *layout.PositionAt(d), layout.StartRotationAt(d)});
    }
    course.PlaceCourse(plan);
    ASSERT_EQ(course.GetTrackObjects().size(), plan.size());

    int rewards = 0;
    for (size_t k = 0; k < plan.size(); ++k) {
        const char* kind = plan[k].kind == CourseKind::Rings ? "ring pattern " : "pattern ";
        GameObject& root = *course.GetTrackObjects()[k].Object;
        const Vec3 start = root.transform().position();
        const Vec3 ahead = root.transform().forward();
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            if (o.CompareTag(tags::kCoin) || o.CompareTag(tags::kGold) ||
                o.CompareTag(tags::kShield)) {
                ++rewards;
                const float along = glm::dot(o.transform().position() - start, ahead);
                EXPECT_LE(along, kLastReward + 0.01f)
                    << kind << plan[k].pattern << ": " << o.name() << " (" << o.tag() << ") lies "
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
