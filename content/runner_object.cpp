#include "content/builders.h"
#include "platform/scene.h"
#include "runner/player_controller.h"

namespace tr {

GameObject& BuildRunner(Scene& scene) {
    GameObject& runner = scene.CreateObject("Player");
    runner.SetTag("Player");
    runner.AddComponent<PlayerController>();
    return runner;
}

}  // namespace tr
