/*
 * Start and Resume both advance a task through Step, which works out when it is next due; Resume
 * erases finished and ownerless entries only after its loop.
 */
#include "platform/tasks.h"

#include <algorithm>

#include "platform/component.h"

namespace tr {

bool TaskRunner::Step(Entry& e, double now) {
    if (!e.task->MoveNext()) return false;
    const WaitForSeconds* w = e.task->Current();
    // A wait of 0.5 asked for at 2.0 is due at 2.5.
    e.resume_at = w ? now + w->seconds : now;
    return true;
}

void TaskRunner::Start(Component& owner, std::unique_ptr<Coroutine> task, double now) {
    Entry e{Ref<Component>(&owner), std::move(task), now};
    if (Step(e, now)) {
        // A task without a wait is resumed in the next frame, not in this one.
        if (!e.task->Current()) e.resume_at = now + 1e-9;
        (resuming_ ? incoming_ : tasks_).push_back(std::move(e));
    }
}

void TaskRunner::Resume(double now) {
    // While this is set, Start queues into incoming_: a step may start another task, and growing
    // tasks_ would invalidate the loop's reference.
    resuming_ = true;
    for (Entry& e : tasks_) {
        if (!e.owner) {
            e.finished = true;
            continue;
        }
        if (e.resume_at > now) continue;
        e.finished = !Step(e, now);
    }
    resuming_ = false;
    std::erase_if(tasks_, [](const Entry& e) { return e.finished; });
    for (Entry& e : incoming_) tasks_.push_back(std::move(e));
    incoming_.clear();
}

}  // namespace tr
