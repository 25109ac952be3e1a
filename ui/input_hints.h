#pragma once
// The tutorial hints name the controls in the player's hands: swipes for a touch screen or a
// mouse (the game's own texts), keys for the keyboard, buttons for a gamepad, by the kind of
// device the input saw used last. It writes the hint labels whenever that kind changes, after
// the frame's updates, so a hint reads right from the frame it comes up in and changes with
// the player's hands while it shows. It sits on the "UI" object, which is always active.
#include "platform/component.h"
#include "platform/input.h"

namespace tr {

class UiText;

class InputHints : public ComponentOf<InputHints> {
  public:
    // The string ids of the three hints (move; jump; dash) for a kind of device.
    struct Ids {
        const char* move;
        const char* jump;
        const char* dash;
    };
    static Ids IdsFor(InputDevice device);

    // Set by the scene: the menu controller's hint labels.
    Ref<UiText> Move, Jump, Dash;

    void LateUpdate() override;
    void RemapRefs(const CloneMap& map) override;

  private:
    bool written_ = false;
    InputDevice shown_ = InputDevice::Pointer;  // what the labels were last written for
};

}  // namespace tr
