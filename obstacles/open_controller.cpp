/*
 * Slides a door along local x by the straight-line distance to the runner, measured from the
 * position recorded at activation.
 */
#include "obstacles/open_controller.h"

#include "obstacles/course_view.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "runner/player_controller.h"

namespace tr {

void OpenController::Start() { OriginalPosition = transform().localPosition(); }

void OpenController::Update() {
    const PlayerController* runner = CurrentCourse().runner;
    if (!runner) return;
    const float m = glm::distance(transform().position(), runner->transform().position());
    const float range = static_cast<float>(Range);
    // A Range of 0 also ends here, before the division.
    if (m >= range) return;
    const float amount = static_cast<float>(Amount);
    // Amount 30, Range 400 and a distance of 100 give 30 - 7.5 = 22.5.
    transform().SetLocalPosition(Vec3(OriginalPosition.x + amount - m * amount / range,
                                      OriginalPosition.y, OriginalPosition.z));
}

}  // namespace tr
