/*
 * Moves an object down the track by frame time, easing it towards a point on the tunnel's edge
 * circle.
 */
#include "obstacles/roll_controller.h"

#include <cmath>

#include "obstacles/course_view.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "runner/player_controller.h"
#include "track/tunnel_generator.h"

namespace tr {

void RollController::Update() {
    const TunnelGenerator* track = CurrentCourse().track;
    if (!track) return;
    _Distance = _Distance - engine().time().delta * _RollSpeed;
    const std::optional<Vec3> centre = track->GetTrackSegmentPositionAtDistance(_Distance);
    // The distance has already dropped by now, so it keeps falling while the object stands still.
    if (!centre) return;
    constexpr float e = PlayerController::EdgeRadius;
    // Angle 0 gives (0, -e, 0), the bottom; a quarter turn gives (e, 0, 0).
    const Vec3 offset(e * std::sin(_Angle), -e * std::cos(_Angle), 0);
    const Vec3 target =
        *centre + RotateByEuler(track->GetTrackSegmentRotationAtDistance(_Distance), offset);
    Transform& t = transform();
    const Vec3 now = t.position();
    t.SetPosition(now + (target - now) * 0.5f);
}

}  // namespace tr
