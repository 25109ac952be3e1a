/*
 * Owns the track distance that the monster controllers read, and moves the object in physics
 * steps. Spin comes first, whether or not the obstacle was hit; after that a hit obstacle only
 * rises, and otherwise only a rolling one changes its position.
 */
#include "obstacles/obstacle1_controller.h"

#include <cmath>

#include "obstacles/course_view.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "runner/player_controller.h"
#include "track/tunnel_generator.h"

namespace tr {

void Obstacle1Controller::SetStartRotation(const Vec3& euler) {
    transform().SetLocalEulerAngles(euler);
}

void Obstacle1Controller::Start() {
    if (Roll) _Angle = static_cast<float>(Random::Global().Range(-1, 2)) * 0.5f;
}

void Obstacle1Controller::FixedUpdate() {
    const CourseView course = CurrentCourse();
    const TunnelGenerator* track = course.track;
    if (!track) return;
    Transform& t = transform();
    // A zero spin is the identity: leave the rotation (and the cached world matrices) alone.
    if (Speed != Vec3(0)) t.SetLocalRotation(t.localRotation() * EulerToQuat(Speed));

    if (FlyingUp > 0) {
        const Vec3 up = RotateByEuler(track->GetTrackSegmentRotationAtDistance(_Distance),
                                      Vec3(0, kFlyStep, 0));
        t.SetPosition(t.position() + up);
        return;
    }
    if (!Roll) return;

    // The difference is signed, so an obstacle the runner has already passed goes on rolling.
    if (course.runner && _Distance - course.runner->Distance < kRollTrigger)
        _Distance = _Distance - engine().time().fixedDelta * RollSpeed;
    // Clamped before the lookups below, which therefore get no negative distance.
    if (_Distance < 0) _Distance = 0;

    const float d = _Distance;
    const Vec3 centre = track->GetTrackSegmentPositionAtDistance(d).value_or(Vec3(0));
    const float h =
        track->GetTrackSegmentRadiusAtDistance(d + TunnelGenerator::SegmentLength) - RollOffset;
    const Vec3 offset(h * std::sin(_Angle), -h * std::cos(_Angle), 0);
    const Vec3 target = centre + RotateByEuler(track->GetTrackSegmentRotationAtDistance(d), offset);
    const Vec3 now = t.position();
    // Halving the gap smooths the move: 16 units off becomes 8, then 4, if the target holds still.
    t.SetPosition(now + (target - now) * 0.5f);
}

}  // namespace tr
