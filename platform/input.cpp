#include "platform/input.h"

#include <algorithm>
#include <cmath>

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
    if (down && !keyboard_held_[Index(k)]) last_device_ = InputDevice::Keyboard;
    keyboard_held_[Index(k)] = down;
    UpdateKey(k);
}

void Input::SetPadConnected(int count) {
    pad_count_ = std::max(0, count);
    if (pad_count_ == 0) ReleasePad();
}

void Input::SetPadButton(PadButton b, bool down) {
    const size_t i = PadIndex(b);
    if (down && !pad_held_[i]) {
        pad_pressed_[i] = true;
        last_device_ = InputDevice::Gamepad;
    }
    if (!down && pad_held_[i]) pad_released_[i] = true;
    pad_held_[i] = down;
    UpdatePadArrows();
}

void Input::SetPadAxis(PadAxis a, float value) {
    const float v = std::clamp(value, -1.0f, 1.0f);
    const float before = std::fabs(pad_axes_[static_cast<size_t>(a)]);
    if (before <= kStickPress && std::fabs(v) > kStickPress) last_device_ = InputDevice::Gamepad;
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

void Input::NoteTouch(const Touch& t) {
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved)
        last_device_ = InputDevice::Pointer;
}

void Input::SetTouches(std::vector<Touch> touches) {
    touches_ = std::move(touches);
    for (const Touch& t : touches_) NoteTouch(t);
}

void Input::AddTouch(const Touch& t) {
    touches_.push_back(t);
    NoteTouch(t);
}

void Input::SetMouse(Vec2 position, bool held) {
    mouse_position_ = position;
    if (held && !mouse_held_) {
        mouse_pressed_ = true;
        last_device_ = InputDevice::Pointer;
    }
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

}  // namespace tr
