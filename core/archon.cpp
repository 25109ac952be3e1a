/*
 * Finds the game manager and the menu controller on first use and keeps them in Refs, so they need
 * to exist only by the first call. Waking fixes the application settings, and physics steps run
 * down the input block.
 */
#include "core/archon.h"

#include <cassert>

#include "core/game_manager.h"
#include "names/object_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "ui/ui_controller.h"

namespace tr {

tr::GameManager& Archon::GameManager() {
    if (!_GameManager)
        _GameManager = Ref<tr::GameManager>(gameObject().GetComponent<tr::GameManager>());
    assert(_GameManager && "the application object has no GameManager");
    return *_GameManager;
}

tr::UIController& Archon::UIController() {
    if (!_UIController) {
        GameObject* ui = scene().Find(names::kUi);
        assert(ui && "the scene has no object named UI");
        _UIController = Ref<tr::UIController>(ui->GetComponent<tr::UIController>());
    }
    assert(_UIController && "UI has no UIController");
    return *_UIController;
}

void Archon::Log(const std::string& s) { tr::Log::Info(s); }

void Archon::StartGame(int level) { GameManager().StartGame(level); }

void Archon::NextRound() { GameManager().NextRound(); }

void Archon::Awake() {
    AppSettings& settings = engine().settings();
    // This also caps the rate AutoQuality holds: a 120 Hz display is held to 60.
    settings.targetFrameRate = 60;
    if (settings.IsPhone()) settings.qualityLevel = 2;
    settings.sleepTimeout = -1;  // the screen never dims while the game runs
    tr::Log::Info("Archon is awake");
}

void Archon::Start() { tr::Log::Info("Archon has started"); }

void Archon::FixedUpdate() {
    // Stops once below 0, which already counts as unblocked: with steps of 0.02, 0.01 becomes
    // -0.01 and stays there.
    if (InputBlockTimer >= 0) InputBlockTimer -= engine().time().fixedDelta;
}

}  // namespace tr
