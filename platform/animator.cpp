/*
 * Moves an animator through the states of its controller, either by a trigger or when a one-shot
 * state has run its length. Both paths end in Enter, which sets the state and restarts its clock.
 * A state_ of -1 means there is no state, and it is tested before the table is indexed with it.
 */
#include "platform/animator.h"

#include "platform/engine.h"

namespace tr {

int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Rebind() {
    state_ = -1;
    time_ = 0;
    if (controller && !controller->states.empty()) state_ = 0;
}

const std::string& Animator::currentState() const {
    static const std::string kNone;
    if (!controller || state_ < 0) return kNone;
    return controller->states[static_cast<size_t>(state_)].name;
}

void Animator::Enter(int state) {
    if (state < 0) return;
    // A looping state that is entered again keeps its cycle; a one-shot one starts over.
    if (state == state_ && controller->states[static_cast<size_t>(state)].loop) return;
    state_ = state;
    time_ = 0;
}

bool Animator::SetTrigger(std::string_view trigger) {
    if (!controller || state_ < 0) return false;
    const std::string& current = controller->states[static_cast<size_t>(state_)].name;
    for (const AnimatorTransition& t : controller->transitions) {
        if (t.trigger != trigger || (!t.from.empty() && t.from != current)) continue;
        const int to = controller->StateIndex(t.to);
        // A matching row whose target name is unknown ends the search; later rows are not tried.
        if (to < 0) return false;
        Enter(to);
        return true;
    }
    return false;
}

void Animator::Update() {
    if (!controller || state_ < 0) return;
    time_ += engine().time().delta * speed;
    const AnimatorState& s = controller->states[static_cast<size_t>(state_)];
    // Time past the end is dropped: a state of length 1.0 left at 1.02 starts the next one at 0.
    // An unknown next name gives -1, which Enter ignores.
    if (!s.loop && !s.next.empty() && time_ >= s.length) Enter(controller->StateIndex(s.next));
}

}  // namespace tr
