// A wall costs rings: wherever the runner is on the wall or in the air, its path crosses the
// wall's contact box.
#include <cmath>

#include "obstacles/wall_controller.h"
#include "platform/collider.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"

namespace tr::test {
namespace {

class WallCoverage : public GameFixture {};

TEST_F(WallCoverage, NoAngleOrJumpHeightGetsPastAWallUntouched) {
    Frame();
    manager().StartGame(8);  // two walls, at slots 27 and 59
    const TunnelGenerator& track = *manager().TunnelGenerator;
    const auto& records = track.gameObject().GetComponent<ObstacleGenerator>()->GetTrackObjects();
    const float runner_radius =
        manager().PlayerController->gameObject().GetComponent<SphereCollider>()->World().radius;

    int walls = 0;
    for (const TrackObj& record : records) {
        GameObject* obj = record.Object.get();
        if (!obj || !obj->GetComponentInChildren<WallController>(true)) continue;
        ++walls;
        std::vector<BoxCollider*> boxes;
        obj->GetComponentsInChildren(boxes);
        ASSERT_EQ(boxes.size(), 1u);
        const WorldBox box = boxes[0]->World();
        for (float degrees = -63; degrees <= 63; degrees += 3) {
            for (float lift : {0.0f, 0.5f, 1.0f}) {  // on the wall, half way up, top of a jump
                bool touched = false;
                // Where the runner stands at each distance around the wall, as it places itself.
                for (float d = record.Distance; d < record.Distance + 125 && !touched; d += 1) {
                    const float b = track.GetTrackSegmentRadiusAtDistance(d + 125) - 5;
                    const float h = b - 1.2f * b * lift;
                    const Vec3 turn = (track.GetTrackSegmentRotationAtDistance(d) +
                                       track.GetTrackSegmentRotationAtDistance(d + 125)) *
                                      0.5f;
                    const float a = degrees * kDeg2Rad;
                    const Vec3 p = *track.GetTrackSegmentPositionAtDistance(d) +
                                   RotateByEuler(turn, Vec3(h * std::sin(a), -h * std::cos(a), 0));
                    touched = SphereBoxOverlap({p, runner_radius}, box);
                }
                EXPECT_TRUE(touched) << "wall at " << record.Distance << ", " << degrees
                                     << " degrees, lift " << lift;
            }
        }
    }
    EXPECT_EQ(walls, 2);
}

}  // namespace
}  // namespace tr::test
