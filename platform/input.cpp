/*
 * Merges key, pad, touch and mouse events into one snapshot of held states and one-frame edges.
 * The keyboard and the pad each keep their own record of the keys they hold; UpdateKey joins the
 * two and takes the edges from the result. Pad buttons and axes both end in UpdatePadArrows, which
 * passes the arrow keys through that same step. BeginFrame has to come before a frame's events,
 * because edges pile up until it clears them.
 */
#include "platform/input.h"

#include <algorithm>
#include <cmath>

namespace tr {

void Input::BeginFrame() {
    now_.keys_pressed.fill(false);
    now_.keys_released.fill(false);
    now_.pad_pressed.fill(false);
    now_.pad_released.fill(false);
    now_.touches.clear();
    now_.mouse_pressed = now_.mouse_released = false;
}

void Input::UpdateKey(Key k) {
    const size_t i = Index(k);
    const bool down = keyboard_held_[i] || pad_holds_key_[i];
    // Compared with the joined state before it is overwritten, so pressing Left on the d-pad while
    // the keyboard holds it is no second press. A tap within one frame leaves both edges set.
    if (down && !now_.keys[i]) now_.keys_pressed[i] = true;
    if (!down && now_.keys[i]) now_.keys_released[i] = true;
    now_.keys[i] = down;
}

void Input::SetKey(Key k, bool down) {
    // A repeated down event for a key already held does not change the last device.
    if (down && !keyboard_held_[Index(k)]) now_.device = InputDevice::Keyboard;
    keyboard_held_[Index(k)] = down;
    UpdateKey(k);
}

void Input::SetPadConnected(int count) {
    now_.pads = std::max(0, count);
    if (now_.pads == 0) ReleasePad();
}

void Input::SetPadButton(PadButton b, bool down) {
    const size_t i = PadIndex(b);
    if (down && !now_.pad[i]) {
        now_.pad_pressed[i] = true;
        now_.device = InputDevice::Gamepad;
    }
    if (!down && now_.pad[i]) now_.pad_released[i] = true;
    now_.pad[i] = down;
    UpdatePadArrows();
}

void Input::SetPadAxis(PadAxis a, float value) {
    const float v = std::clamp(value, -1.0f, 1.0f);
    const float before = std::fabs(now_.axes[static_cast<size_t>(a)]);
    if (before <= kStickPress && std::fabs(v) > kStickPress) now_.device = InputDevice::Gamepad;
    now_.axes[static_cast<size_t>(a)] = v;
    auto hysteresis = [](bool& on, float amount) {
        // With 0.5 to press and 0.35 to let go, amounts of 0.4, 0.6, 0.4 and 0.3 give off, on, on,
        // off.
        on = on ? amount > kStickRelease : amount > kStickPress;
    };
    if (a == PadAxis::LeftX) {
        // Both directions are updated on every call, so a swing from left to right also lets go of
        // left.
        hysteresis(stick_left_, -v);
        hysteresis(stick_right_, v);
    } else if (a == PadAxis::LeftY) {
        hysteresis(stick_down_, -v);
        hysteresis(stick_up_, v);
    }
    UpdatePadArrows();
}

void Input::UpdatePadArrows() {
    const auto& pad = now_.pad;
    const struct {
        Key key;
        bool held;
    } arrows[] = {
        {Key::Left, pad[PadIndex(PadButton::DpadLeft)] || stick_left_},
        {Key::Right, pad[PadIndex(PadButton::DpadRight)] || stick_right_},
        {Key::Up, pad[PadIndex(PadButton::DpadUp)] || stick_up_},
        {Key::Down, pad[PadIndex(PadButton::DpadDown)] || stick_down_},
    };
    for (const auto& a : arrows) {
        pad_holds_key_[Index(a.key)] = a.held;
        UpdateKey(a.key);
    }
}

void Input::ReleasePad() {
    // Going through the setters gives the releases their edges, and lets go of the arrow keys
    // unless the keyboard still holds them.
    for (size_t i = 0; i < kPadButtons; ++i)
        if (now_.pad[i]) SetPadButton(static_cast<PadButton>(i), false);
    for (size_t i = 0; i < now_.axes.size(); ++i) SetPadAxis(static_cast<PadAxis>(i), 0);
}

void Input::NoteTouch(const Touch& t) {
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved)
        now_.device = InputDevice::Pointer;
}

void Input::SetTouches(std::vector<Touch> touches) {
    now_.touches = std::move(touches);
    for (const Touch& t : now_.touches) NoteTouch(t);
}

void Input::AddTouch(const Touch& t) {
    now_.touches.push_back(t);
    NoteTouch(t);
}

void Input::SetMouse(Vec2 position, bool held) {
    now_.mouse = position;
    if (held && !now_.mouse_held) {
        now_.mouse_pressed = true;
        now_.device = InputDevice::Pointer;
    }
    if (!held && now_.mouse_held) now_.mouse_released = true;
    now_.mouse_held = held;
}

// Clears the held state directly, so what it drops gives no release edges; edges already noted
// stay until BeginFrame.
void Input::Reset() {
    now_.keys.fill(false);
    keyboard_held_.fill(false);
    pad_holds_key_.fill(false);
    now_.pad.fill(false);
    now_.axes.fill(0);
    stick_left_ = stick_right_ = stick_up_ = stick_down_ = false;
    now_.touches.clear();
    now_.mouse_held = false;
}

void Input::Restore(const InputSnapshot& s) {
    now_ = s;
    now_.pads = std::max(0, s.pads);
    keyboard_held_ = s.keys;
    pad_holds_key_.fill(false);
    // Only the press threshold counts here: an axis at 0.4 starts as not held, even if the stick
    // was on its way back from 0.6.
    stick_left_ = -s.axes[0] > kStickPress;
    stick_right_ = s.axes[0] > kStickPress;
    stick_down_ = -s.axes[1] > kStickPress;
    stick_up_ = s.axes[1] > kStickPress;
}

}  // namespace tr
