#include "content/builders.h"
#include "platform/scene.h"
#include "ui/ui_controller.h"

namespace tr {

GameObject& BuildUI(Scene& scene) {
    GameObject& ui = scene.CreateObject("UI");
    ui.AddComponent<UIController>();
    return ui;
}

}  // namespace tr
