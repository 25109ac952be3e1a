/*
 * Installs two callbacks on the course generator: one passes placement data to a copy's
 * components, the other silences its sound on release.
 */
#include "obstacles/placement_hooks.h"

#include <cassert>

#include "obstacles/obstacle1_controller.h"
#include "obstacles/spin_audio_controller.h"
#include "obstacles/wall_controller.h"
#include "platform/game_object.h"
#include "track/obstacle_generator.h"

namespace tr {

void BindPlacementHooks(ObstacleGenerator& generator) {
    generator.OnPlaced = [](GameObject& first, const CoursePlacement& where) {
        Obstacle1Controller* controller = first.GetComponent<Obstacle1Controller>();
        assert(controller && "a placed course template's first child needs an Obstacle1Controller");
        // With asserts compiled out, a missing controller just skips the distance.
        if (controller) controller->SetDistance(where.distance);
        if (where.kind == CourseKind::Wall)
            if (WallController* wall = first.GetComponent<WallController>())
                wall->SetRings(where.rings);
    };
    generator.OnReleased = [](GameObject& copy) {
        // Looked up on the copy itself, whereas OnPlaced works on the copy's first child.
        if (auto* spin = copy.GetComponent<SpinAudioController>()) spin->Release();
    };
}

}  // namespace tr
