#pragma once
// Static helpers: the timed task, a linear search and a platform test.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tasks.h"

namespace tr {

class GameObject;
class Obstacle1Controller;

// Runs `action` once after `time` seconds of game time. Steps: 0 = not begun, 1 = waiting,
// -1 = finished.
class RunafterTimeTask : public Coroutine {
  public:
    RunafterTimeTask(float time, std::function<void()> action)
        : time_(time), action_(std::move(action)) {}
    bool MoveNext() override;
    const WaitForSeconds* Current() const override { return step_ == 1 ? &wait_ : nullptr; }
    int step() const { return step_; }

  private:
    int step_ = 0;
    WaitForSeconds wait_;
    float time_;
    std::function<void()> action_;
};

class Utils {
  public:
    // Starts the timed task on the application object; returns at once.
    static void RunafterTime(float time, std::function<void()> action);
    // The timed task, not yet started (step 0).
    static std::unique_ptr<RunafterTimeTask> CO_RunafterTime(float time,
                                                             std::function<void()> action);
    static bool ArrayContains(const std::vector<int>& list, int number);
    static bool isMobileWeb() { return true; }
    // The obstacle component of a placed object's node (the obstacles' own lookup).
    static Obstacle1Controller* GetObstacleController(GameObject& node);
};

}  // namespace tr
