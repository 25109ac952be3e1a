/*
 * Keeps the three hint labels in step with the last used device, picking string ids by its kind
 * and texts through Strings.
 */
#include "ui/input_hints.h"

#include "platform/engine.h"
#include "platform/ui_layer.h"
#include "ui/strings.h"

namespace tr {

InputHints::Ids InputHints::IdsFor(InputDevice device) {
    switch (device) {
        case InputDevice::Keyboard:
            return {"KEYS_INST1", "KEYS_INST2", "KEYS_INST3"};
        case InputDevice::Gamepad:
            return {"PAD_INST1", "PAD_INST2", "PAD_INST3"};
        case InputDevice::Pointer:
            break;
    }
    return {"M_INST1", "M_INST2", "M_INST3"};
}

void InputHints::LateUpdate() {
    const InputDevice device = engine().input().lastDevice();
    // The flag forces the first write: shown_ starts as Pointer, so a pointer device would
    // otherwise match and leave the labels unwritten. A language change alone rewrites nothing.
    if (written_ && device == shown_) return;
    const Ids ids = IdsFor(device);
    for (auto [label, id] : {std::pair{&Move, ids.move}, {&Jump, ids.jump}, {&Dash, ids.dash}})
        if (UiText* text = label->get()) text->text = Strings::Get(id);
    written_ = true;
    shown_ = device;
}

void InputHints::RemapRefs(const CloneMap& map) {
    map.Remap(Move);
    map.Remap(Jump);
    map.Remap(Dash);
}

}  // namespace tr
