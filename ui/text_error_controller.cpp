/*
 * Show restarts the count and activates the object; Update adds frame time and deactivates it past
 * MaxTime, so a repeated message gets its full duration.
 */
#include "ui/text_error_controller.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui_layer.h"

namespace tr {

void TextErrorController::Show(const std::string& message, float duration) {
    if (UiText* label = gameObject().GetComponent<UiText>()) label->text = message;
    Timer = 0;
    MaxTime = duration;
    gameObject().SetActive(true);
}

void TextErrorController::Update() {
    Timer += engine().time().delta;
    if (Timer > MaxTime) gameObject().SetActive(false);
}

}  // namespace tr
