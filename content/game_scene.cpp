#include "content/game_scene.h"

#include "content/builders.h"
#include "core/archon.h"
#include "core/auto_quality.h"
#include "core/game_manager.h"
#include "core/webgl_utils.h"
#include "obstacles/course_view.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "runner/ghost_runner.h"
#include "runner/player_controller.h"
#include "ui/ui_controller.h"

namespace tr {

void BuildGameScene(Engine& engine) {
    Scene& scene = engine.scene();
    // Creation order is the order components run in: the application object first.
    GameObject& app = scene.CreateObject("GameManager");
    app.AddComponent<Archon>();
    GameManager& manager = app.AddComponent<GameManager>();
    app.AddComponent<WebGLUtils>();
    app.AddComponent<RunCourse>();    // the course the actors see, published by the manager
    app.AddComponent<AutoQuality>();  // the quality slider's Auto position

    UIController& ui = *BuildUI(scene).GetComponent<UIController>();
    BuildAudio(scene);
    Camera& camera = BuildCamerasAndLight(scene);
    ui.MainCamera = Ref<Camera>(&camera);
    GameObject& runner = BuildRunner(scene);
    // After the runner: it steps after the runner in each frame.
    GameObject& ghost = BuildGhost(scene, runner);
    // Whatever stands between the camera and the runner, or just before the camera, is drawn
    // see-through: the camera rides 20 units over the runner and passes through tall pieces.
    camera.focus = Ref<GameObject>(&runner);
    camera.focusClearance = 5;
    GameObject& tunnel = BuildTunnelTemplate(scene);

    manager.TunnelPrefab = Ref<GameObject>(&tunnel);
    manager.PlayerController = Ref<PlayerController>(runner.GetComponent<PlayerController>());
    manager.Ghost = Ref<GhostRunner>(ghost.GetComponent<GhostRunner>());
}

}  // namespace tr
