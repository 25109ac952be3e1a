#pragma once
// What the runner and the things on its course tell the game flow, as plain values: one list
// per frame, filled as the physics step and the updates go and drained by the game manager
// (at the start of its update, for what the physics step raised, and once more after every
// update). The actors never call the screens or the game manager themselves.
#include <variant>
#include <vector>

namespace tr {

namespace run_event {

// The runner's shield count changed after a hit.
struct ShieldChanged {
    int shield = 0;
};
// A wall asked more rings than the runner held: the run is about to end because of it.
struct WallLoss {
    int cost = 0, held = 0;
};
// An obstacle hit, with no shield, found fewer rings than a hit costs: the same, for a hit.
struct HitLoss {
    int cost = 0, held = 0;
};
// The run is over: lost (no rings left at a hit) or won (the bonus brick presented).
struct RunEnded {
    bool won = false;
    bool in_physics_step = false;  // raised by a contact, before the frame's input was read
};
// The menu course behind the title screen reached its end: a new one is wanted.
struct MenuCourseEnded {};

}  // namespace run_event

using RunEvent = std::variant<run_event::ShieldChanged, run_event::WallLoss, run_event::HitLoss,
                              run_event::RunEnded, run_event::MenuCourseEnded>;

class RunEvents {
  public:
    void Raise(const RunEvent& event) { pending_.push_back(event); }
    // Hands the pending events over in the order they were raised; `into` is cleared first and
    // keeps its capacity, so a frame allocates nothing once the lists have grown.
    void TakeAll(std::vector<RunEvent>& into) {
        into.clear();
        into.swap(pending_);
    }
    bool Empty() const { return pending_.empty(); }

  private:
    std::vector<RunEvent> pending_;
};

}  // namespace tr
