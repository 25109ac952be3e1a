/*
 * Delays an action with a two-step coroutine run on the RunCourse instance, scans a list of ints,
 * and looks up an obstacle component from a node towards its ancestors.
 */
#include "obstacles/utils.h"

#include "obstacles/course_view.h"
#include "obstacles/obstacle1_controller.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace tr {

bool RunafterTimeTask::MoveNext() {
    switch (step_) {
        case 0:
            // Step -1 stands while the case runs, so if the action throws or calls MoveNext again,
            // the next call falls to default and the action is not repeated.
            step_ = -1;
            wait_ = WaitForSeconds{time_};
            step_ = 1;
            return true;
        case 1:
            step_ = -1;
            if (action_) action_();
            return false;
        default:
            return false;
    }
}

void Utils::RunafterTime(float time, std::function<void()> action) {
    // The course holder sits on the application object.
    RunCourse& app = RunCourse::Instance();
    app.engine().StartCoroutine(app, CO_RunafterTime(time, std::move(action)));
}

std::unique_ptr<RunafterTimeTask> Utils::CO_RunafterTime(float time, std::function<void()> action) {
    return std::make_unique<RunafterTimeTask>(time, std::move(action));
}

bool Utils::ArrayContains(const std::vector<int>& list, int number) {
    for (int v : list)
        if (v == number) return true;
    return false;
}

Obstacle1Controller* Utils::GetObstacleController(GameObject& node) {
    // The node itself, then at most three steps up.
    GameObject* obj = &node;
    // Passes 0 to 3 test the node, its parent, grandparent and great-grandparent; a null parent
    // ends the climb early.
    for (int step = 0; step <= 3 && obj; ++step) {
        if (auto* controller = obj->GetComponent<Obstacle1Controller>()) return controller;
        obj = obj->transform().parent();
    }
    return nullptr;
}

}  // namespace tr
