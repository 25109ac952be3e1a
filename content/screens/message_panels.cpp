// The two timed panels (a message for 3 s, the instructions for 4 s) and a label that hides
// itself after a while. Nothing in the game opens them today; they take no input.
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "platform/game_object.h"
#include "ui/strings.h"
#include "ui/text_error_controller.h"
#include "ui/ui_controller.h"

namespace tr {

void BuildMessagePanels(GameObject& ui, UIController& c) {
    // A notice comes up over the main menu: in the narrow band between its instructions line
    // and the runner's head on a portrait screen (the runner reaches 0.55 of the height on a
    // square one), right of the runner under the instructions on a landscape one.
    GameObject& message = screens::Card(
        ui, "MessagePanel", {.anchor = {0.5f, 0.59f}, .size = {960, 150}, .pivot = {0.5f, 0.5f}});
    ui::Landscape(message, {.anchor = {1, 0.5f}, .position = {-40, 0}, .size = {960, 150}});
    c.MessageText = Ref<UiText>(
        &screens::Text(message, "MessageText", {.size = {920, 140}}, "", screens::kSmallSize));
    message.SetActive(false);
    c.MessagePanel = Ref<GameObject>(&message);

    // Over the main menu's own "Swipe To Move" line, so that it does not show twice; the lines
    // closer together on a landscape screen, under the title.
    GameObject& instructions =
        screens::Card(ui, "InstructionsPanel", {.anchor = {0.5f, 0.66f}, .size = {960, 440}},
                      screens::kSolidCard);
    ui::Landscape(instructions,
                  {.anchor = {0.5f, 0.62f}, .size = {960, 360}, .pivot = {0.5f, 0.5f}});
    const char* const lines[] = {"M_INST1", "M_INST2", "M_INST3"};
    for (int i = 0; i < 3; ++i) {
        GameObject& line =
            screens::Text(instructions, "Line",
                          {.position = {0, 130 - 130.0f * float(i)}, .size = {920, 120}},
                          Strings::Get(lines[i]))
                .gameObject();
        ui::Landscape(line, {.position = {0, 100 - 100.0f * float(i)}, .size = {920, 100}});
    }
    instructions.SetActive(false);
    c.InstructionsPanel = Ref<GameObject>(&instructions);

    GameObject& error =
        screens::Text(ui, "ErrorText", {.anchor = {0.5f, 0.7f}, .size = {1000, 120}}, "",
                      screens::kLabelSize, Vec4(1, 0.45f, 0.4f, 1))
            .gameObject();
    error.AddComponent<TextErrorController>();
    error.SetActive(false);
}

// "1250x" then the ring: the number keeps to the right, next to its icon, and the widest
// balance (ten digits) still fits left of it.
void BuildBalance(GameObject& ui, UIController& c) {
    GameObject& balance =
        ui::Node(ui, "Balance", {.anchor = {1, 1}, .position = {-40, -40}, .size = {640, 160}});
    IconImage(balance, "RingIcon", {.anchor = {1, 0.5f}, .size = {100, 100}}, Icon::Ring,
              screens::kGold);
    c.OwnedRingsText = Ref<UiText>(&screens::Text(
        balance, "OwnedRingsText", {.anchor = {1, 0.5f}, .position = {-120, 0}, .size = {520, 130}},
        "0x", screens::kBalanceSize, screens::kGold, TextAlign::Right));
}

}  // namespace tr
