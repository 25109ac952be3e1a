#pragma once
// What the pilot sees of the course ahead: the track's centre line from the track queries
// and every switched-on collider of the placed objects near the runner, with what touching
// it brings (rings, a nugget, a shield, or a hit), how it moves (from where it stood a frame
// ago, tracked by collider id) and where along the track it stands.
#include <cstdint>
#include <vector>

#include "platform/collider.h"
#include "platform/math.h"

namespace tr {

class TunnelGenerator;

struct PilotThing {
    float reward;  // rings for a pickup (a shield counts as kShieldReward); 0 for an obstacle
    bool smash;    // broken by a runner in the air after its dash
    bool is_box;
    WorldBox box;
    WorldSphere sphere;  // the shape, for a sphere collider
    WorldSphere bounds;
    Vec3 velocity;  // world units per second, from the last frame
    Vec3 spin;      // a box's turn about its centre: axis times radians per second
    float along;    // the track distance it stands at
    float gone_at;  // the streaming destroys it once the runner has passed this distance

    // Where a point moving with this thing will be after t seconds, in the thing's pose of
    // now: test that against its shape instead of moving the shape.
    Vec3 InPoseOfNow(const Vec3& p, float t) const;
};

class PilotView {
  public:
    static constexpr float kShieldReward = 4;
    // Seconds a thing's motion is carried forward: swinging and slamming parts turn back,
    // so a longer straight guess would be worse than none.
    static constexpr float kMotionHorizon = 0.6f;

    // Looks at the course from `distance` to `ahead` units further; dt is the time since
    // the last look (0: motion unknown).
    void Look(const TunnelGenerator& track, float distance, float ahead, float dt);
    // Forget the motion and the track seen so far (a new run).
    void Forget() {
        last_pose_.clear();
        line_.clear();
    }

    const std::vector<PilotThing>& things() const { return things_; }

  private:
    struct CentrePoint {
        float distance;
        Vec3 centre;
        Vec3 forward;
    };
    void SampleCentreLine(const TunnelGenerator& track, float from, float to);
    float AlongTrack(const Vec3& p) const;

    std::vector<PilotThing> things_;
    std::vector<CentrePoint> line_;
    std::vector<Collider*> scratch_;
    struct Pose {
        uint64_t id;
        Vec3 centre;
        Mat3 axes;
    };
    const Pose* LastPose(uint64_t id) const;

    // Where each collider (by id) stood at the last look (sorted by id) and at this one.
    std::vector<Pose> last_pose_;
    std::vector<Pose> seen_;
};

}  // namespace tr
