// Each ring pattern, placed on a course, holds as many rings as the course's ring count says:
// the rings the walls charge for are the rings the player can take.
#include <array>
#include <functional>
#include <vector>

#include "names/tags.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "track/course_plan.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"

namespace tr::test {
namespace {

// Rings in each ring pattern, by pattern number, as the rules give them.
constexpr std::array<int, 12> kRingsByPattern{3, 4, 4, 4, 4, 4, 3, 4, 4, 4, 5, 8};

class RingPatternCounts : public GameFixture {};

TEST_F(RingPatternCounts, EachPlacedPatternHoldsItsRingsAndEachIsWorthOne) {
    EXPECT_EQ(ObstacleGenerator::coin_counts, kRingsByPattern) << "the count the walls add up";

    Frame();
    manager().StartGame(14);  // the first level whose catalogue offers all twelve
    TunnelGenerator& track = *manager().TunnelGenerator;
    ObstacleGenerator& course = *track.gameObject().GetComponent<ObstacleGenerator>();
    PlayerController& runner = *manager().PlayerController;
    for (const TrackObj& record : course.GetTrackObjects())
        if (GameObject* obj = record.Object.get()) scene().DestroyImmediate(*obj);

    // One ring pattern a slot, as the course generator places them.
    const TrackLayout layout = track.Layout();
    std::vector<CoursePlacement> plan;
    for (int k = 0; k < 12; ++k) {
        const float d = static_cast<float>(3 + k) * kSegmentLength;
        plan.push_back({CourseKind::Rings, k, kRingsByPattern[static_cast<size_t>(k)], 3 + k, d,
                        *layout.PositionAt(d), layout.StartRotationAt(d)});
    }
    course.PlaceCourse(plan);
    ASSERT_EQ(course.GetTrackObjects().size(), plan.size());

    for (size_t k = 0; k < plan.size(); ++k) {
        GameObject& placed = *course.GetTrackObjects()[k].Object;
        std::vector<GameObject*> rings;
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            if (o.CompareTag(tags::kCoin)) rings.push_back(&o);
            for (const auto& child : o.transform().children()) walk(*child);
        };
        walk(placed);
        EXPECT_EQ(static_cast<int>(rings.size()), kRingsByPattern[k]) << "ring pattern " << k;

        // Switched on as the streaming does, then each ring touched by the runner once.
        placed.SetActive(true);
        runner.SetTotalRings(0);
        for (GameObject* ring : rings) {
            EXPECT_TRUE(ring->GetComponent<Collider>()) << "ring pattern " << k;
            scene().DeliverTrigger(*ring, runner.gameObject());
        }
        EXPECT_EQ(runner.TotalRings(), kRingsByPattern[k]) << "ring pattern " << k;
        placed.SetActive(false);
    }
}

}  // namespace
}  // namespace tr::test
