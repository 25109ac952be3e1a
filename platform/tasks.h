#pragma once
// Timed tasks: resumable objects that the engine resumes between frames, on the main
// thread, after their wait in game time is over.
//
// A task is started on a component (its owner); it is dropped when it finishes or when its
// owner is destroyed. Starting runs its first step at once. Waits are in game time, so
// they halt while the time scale is 0.
#include <memory>
#include <vector>

#include "platform/ref.h"

namespace tr {

class Component;

// The wait a task asks for before its next step.
struct WaitForSeconds {
    float seconds = 0;
};

class Coroutine {
  public:
    virtual ~Coroutine() = default;
    // Runs the next step; false once the task has finished.
    virtual bool MoveNext() = 0;
    // The wait requested by the last step, or null to be resumed next frame.
    virtual const WaitForSeconds* Current() const = 0;
};

class TaskRunner {
  public:
    void Start(Component& owner, std::unique_ptr<Coroutine> task, double now);
    // Resumes every task whose wait is over at game time `now`.
    void Resume(double now);
    size_t pending() const { return tasks_.size(); }
    void Clear() { tasks_.clear(); }

  private:
    struct Entry {
        Ref<Component> owner;
        std::unique_ptr<Coroutine> task;
        double resume_at = 0;
        bool finished = false;
    };
    bool Step(Entry& e, double now);
    std::vector<Entry> tasks_;
    std::vector<Entry> incoming_;  // started while resuming; joins after the pass
    bool resuming_ = false;
};

}  // namespace tr
