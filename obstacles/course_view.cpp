/*
 * Stores the published course and hands out a fresh view on each request, with null pointers and
 * round 0 when the scene has no holder.
 */
#include "obstacles/course_view.h"

#include "runner/player_controller.h"
#include "track/tunnel_generator.h"

namespace tr {

void RunCourse::Publish(TunnelGenerator* track, PlayerController* runner, int round) {
    track_ = Ref<TunnelGenerator>(track);
    runner_ = Ref<PlayerController>(runner);
    round_ = round;
}

// Exists is asked first, so Instance is only reached when there is a holder.
RunCourse* CourseHolder() { return RunCourse::Exists() ? &RunCourse::Instance() : nullptr; }

CourseView CurrentCourse() {
    const RunCourse* holder = CourseHolder();
    return holder ? holder->View() : CourseView{};
}

}  // namespace tr
