#include "platform/input.h"

namespace tr {

void Input::BeginFrame() {
    pressed_.fill(false);
    released_.fill(false);
    touches_.clear();
    mouse_pressed_ = mouse_released_ = false;
}

void Input::SetKey(Key k, bool down) {
    const size_t i = Index(k);
    if (down && !held_[i]) pressed_[i] = true;
    if (!down && held_[i]) released_[i] = true;
    held_[i] = down;
}

void Input::SetMouse(Vec2 position, bool held) {
    mouse_position_ = position;
    if (held && !mouse_held_) mouse_pressed_ = true;
    if (!held && mouse_held_) mouse_released_ = true;
    mouse_held_ = held;
}

void Input::Reset() {
    held_.fill(false);
    touches_.clear();
    mouse_held_ = false;
}

}  // namespace tr
