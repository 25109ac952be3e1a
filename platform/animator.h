#pragma once
// Animators: a small state machine driven by named triggers.
//
// The content gives each model an AnimatorController: its states (a name, a length in
// seconds, whether it loops, and for a one-shot state the state that follows when it ends)
// and its transitions (trigger name, from-state or any state, to-state). SetTrigger takes
// the first transition in table order that the trigger and the current state match; a
// trigger that no transition of the current state knows is ignored. Triggers act at once,
// they are not kept for later. Poses are the content's: they read the current state and the
// time spent in it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace tr {

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one cycle
    bool loop = true;
    std::string next;  // a one-shot state moves on to this one when it ends ("": stays)
};

struct AnimatorTransition {
    std::string trigger;
    std::string from;  // "": from any state
    std::string to;
};

struct AnimatorController {
    std::vector<AnimatorState> states;  // the first one is the default
    std::vector<AnimatorTransition> transitions;
    // Index of the state with that name, or -1.
    int StateIndex(std::string_view name) const;
};

class Animator : public ComponentOf<Animator> {
  public:
    std::shared_ptr<const AnimatorController> controller;  // shared by copies
    float speed = 1.0f;                                    // time scale of the animation

    // Fires the trigger; false when it was ignored.
    bool SetTrigger(std::string_view trigger);
    // Name of the current state ("" without a controller).
    const std::string& currentState() const;
    int currentStateIndex() const { return state_; }
    float stateTime() const { return time_; }  // seconds since the state was entered
    // Puts the animator in its default state.
    void Rebind();

    void Awake() override { Rebind(); }
    void Update() override;

  private:
    void Enter(int state);
    int state_ = -1;
    float time_ = 0;
};

}  // namespace tr
