#pragma once
// What the moving obstacles read from the rest of the game each step: the current level's
// track (none between levels, or while the tunnel is being replaced), the runner and the
// level number. All of it comes through the application object's game manager; this is the
// one place in obstacles/ that asks for it.
namespace tr {

class PlayerController;
class TunnelGenerator;

struct CourseView {
    TunnelGenerator* track = nullptr;    // none: the step does nothing
    PlayerController* runner = nullptr;  // the player's character
    int round = 0;                       // the level (0-based), or the menu course's number
};

CourseView CurrentCourse();

}  // namespace tr
