// The "UI" object: the canvas over the 3D picture (a 1080 x 1920 reference for a portrait
// screen, 1920 x 1280 for a landscape one, each kept whole on the screen), its event system, the
// menu controller, and every screen in drawing order (content/screens/).
#include "content/builders.h"
#include "content/screens/icons.h"
#include "content/screens/screens.h"
#include "names/object_names.h"
#include "platform/scene.h"
#include "platform/ui_event_system.h"
#include "platform/ui_layer.h"
#include "ui/ui_controller.h"

namespace tr {

GameObject& BuildUI(Scene& scene) {
    // The buttons' symbols are drawn while the rest of the start goes on.
    PaintIconsAhead(scene.engine());
    GameObject& ui = scene.CreateObject(names::kUi);
    // First on the object, so it runs before the event system in every frame.
    UIController& c = ui.AddComponent<UIController>();
    UiCanvas& canvas = ui.AddComponent<UiCanvas>();
    canvas.scaleMode = UiScaleMode::Fit;
    // A landscape screen gets a reference of its own: the portrait one kept whole on a short
    // screen would shrink every control below a thumb (screens/widgets.h, the size floors).
    canvas.landscapeReferenceSize = Vec2(1920, 1280);
    canvas.sortOrder = 10;
    ui.AddComponent<UiRect>().Stretch();
    ui.AddComponent<UiEventSystem>();

    BuildMainMenu(ui, c);
    BuildLevelSelect(ui, c);
    BuildHud(ui, c);
    BuildRoundOver(ui, c);
    BuildSkinShop(ui, c);
    BuildSettings(ui, c);
    BuildMessagePanels(ui, c);
    BuildBalance(ui, c);
    BuildSkinStage(scene, c);
    return ui;
}

}  // namespace tr
