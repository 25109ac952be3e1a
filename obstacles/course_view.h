#pragma once
// What the runner and the obstacles read of the game around them: the current level's track
// (none between levels, or while the tunnel is being replaced), the runner and the level
// number. The game manager publishes it on the application object at every level start and
// menu course; the actors never reach the game flow themselves.
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_singleton.h"

namespace tr {

class PlayerController;
class TunnelGenerator;

struct CourseView {
    TunnelGenerator* track = nullptr;    // none: the step does nothing
    PlayerController* runner = nullptr;  // the player's character
    int round = 0;                       // the level (0-based), or the menu course's number
};

// Holds the course view, and the two answers the runner needs from the flow while it runs.
class RunCourse : public ComponentOf<RunCourse>, public SceneSingleton<RunCourse> {
  public:
    void Publish(TunnelGenerator* track, PlayerController* runner, int round);
    CourseView View() const { return {track_.get(), runner_.get(), round_}; }

    // Bound by the game flow: whether touch input is blocked now, the skin the player wears,
    // and the words of the label shown at every `thousands` thousand of distance, in the
    // player's language.
    std::function<bool()> InputBlocked;
    std::function<int()> SkinInUse;
    std::function<std::string(int thousands)> DistanceMark;

  private:
    Ref<TunnelGenerator> track_;
    Ref<PlayerController> runner_;
    int round_ = 0;
};

// The course of the scene's application object (an empty view where there is none).
CourseView CurrentCourse();
// The application object's course holder, or none.
RunCourse* CourseHolder();

}  // namespace tr
