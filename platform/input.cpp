#include "platform/input.h"

#include <algorithm>

namespace tr {

void Input::BeginFrame() {
    pressed_.fill(false);
    released_.fill(false);
    pad_pressed_.fill(false);
    pad_released_.fill(false);
    touches_.clear();
    mouse_pressed_ = mouse_released_ = false;
}

void Input::UpdateKey(Key k) {
    const size_t i = Index(k);
    const bool down = keyboard_held_[i] || pad_holds_key_[i];
    if (down && !held_[i]) pressed_[i] = true;
    if (!down && held_[i]) released_[i] = true;
    held_[i] = down;
}

void Input::SetKey(Key k, bool down) {
    keyboard_held_[Index(k)] = down;
    UpdateKey(k);
}

void Input::SetPadConnected(int count) {
    pad_count_ = std::max(0, count);
    if (pad_count_ == 0) ReleasePad();
}

void Input::SetPadButton(PadButton b, bool down) {
    const size_t i = PadIndex(b);
    if (down && !pad_held_[i]) pad_pressed_[i] = true;
    if (!down && pad_held_[i]) pad_released_[i] = true;
    pad_held_[i] = down;
    UpdatePadArrows();
}

void Input::SetPadAxis(PadAxis a, float value) {
    const float v = std::clamp(value, -1.0f, 1.0f);
    pad_axes_[static_cast<size_t>(a)] = v;
    auto hysteresis = [](bool& on, float amount) {
        on = on ? amount > kStickRelease : amount > kStickPress;
    };
    if (a == PadAxis::LeftX) {
        hysteresis(stick_left_, -v);
        hysteresis(stick_right_, v);
    } else if (a == PadAxis::LeftY) {
        hysteresis(stick_down_, -v);
        hysteresis(stick_up_, v);
    }
    UpdatePadArrows();
}

void Input::UpdatePadArrows() {
    const struct {
        Key key;
        bool held;
    } arrows[] = {
        {Key::Left, pad_held_[PadIndex(PadButton::DpadLeft)] || stick_left_},
        {Key::Right, pad_held_[PadIndex(PadButton::DpadRight)] || stick_right_},
        {Key::Up, pad_held_[PadIndex(PadButton::DpadUp)] || stick_up_},
        {Key::Down, pad_held_[PadIndex(PadButton::DpadDown)] || stick_down_},
    };
    for (const auto& a : arrows) {
        pad_holds_key_[Index(a.key)] = a.held;
        UpdateKey(a.key);
    }
}

void Input::ReleasePad() {
    for (size_t i = 0; i < kPadButtons; ++i)
        if (pad_held_[i]) SetPadButton(static_cast<PadButton>(i), false);
    for (size_t i = 0; i < kPadAxes; ++i) SetPadAxis(static_cast<PadAxis>(i), 0);
}

void Input::SetMouse(Vec2 position, bool held) {
    mouse_position_ = position;
    if (held && !mouse_held_) mouse_pressed_ = true;
    if (!held && mouse_held_) mouse_released_ = true;
    mouse_held_ = held;
}

void Input::Reset() {
    held_.fill(false);
    keyboard_held_.fill(false);
    pad_holds_key_.fill(false);
    pad_held_.fill(false);
    pad_axes_.fill(0);
    stick_left_ = stick_right_ = stick_up_ = stick_down_ = false;
    touches_.clear();
    mouse_held_ = false;
}

InputSnapshot Input::Snapshot() const {
    InputSnapshot s;
    s.keys = held_;
    s.keys_pressed = pressed_;
    s.keys_released = released_;
    s.pad = pad_held_;
    s.pad_pressed = pad_pressed_;
    s.pad_released = pad_released_;
    s.axes = pad_axes_;
    s.pads = pad_count_;
    s.mouse = mouse_position_;
    s.mouse_held = mouse_held_;
    s.mouse_pressed = mouse_pressed_;
    s.mouse_released = mouse_released_;
    s.touches = touches_;
    return s;
}

void Input::Restore(const InputSnapshot& s) {
    held_ = keyboard_held_ = s.keys;
    pad_holds_key_.fill(false);
    pressed_ = s.keys_pressed;
    released_ = s.keys_released;
    pad_held_ = s.pad;
    pad_pressed_ = s.pad_pressed;
    pad_released_ = s.pad_released;
    pad_axes_ = s.axes;
    stick_left_ = -s.axes[0] > kStickPress;
    stick_right_ = s.axes[0] > kStickPress;
    stick_down_ = -s.axes[1] > kStickPress;
    stick_up_ = s.axes[1] > kStickPress;
    pad_count_ = std::max(0, s.pads);
    mouse_position_ = s.mouse;
    mouse_held_ = s.mouse_held;
    mouse_pressed_ = s.mouse_pressed;
    mouse_released_ = s.mouse_released;
    touches_ = s.touches;
}

}  // namespace tr
