#pragma once
// The input state of one frame: keys held and pressed, touches, the mouse.
//
// The front end (or a test) feeds it: BeginFrame() at the start of each frame forgets the
// presses and the touch list of the previous frame, then key events and the frame's touches
// arrive. Touch movement is in pixels since the last frame, x to the right, y upwards.
// On desktops a left-button mouse drag is fed as the first touch.
#include <array>
#include <vector>

#include "platform/math.h"

namespace tr {

enum class Key {
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    W,
    S,
    Space,
    Escape,
    Return,
    Backspace,
    F11,
    F12,
    Q,
    P,
    M,
    LeftCtrl,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};       // pixels, origin at the bottom left
    Vec2 deltaPosition{0, 0};  // pixels moved since the previous frame
};

class Input {
  public:
    bool GetKey(Key k) const { return held_[Index(k)]; }
    bool GetKeyDown(Key k) const { return pressed_[Index(k)]; }
    bool GetKeyUp(Key k) const { return released_[Index(k)]; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_[static_cast<size_t>(i)]; }

    // Mouse (pointer) for clicking widgets, in pixels from the bottom left.
    Vec2 mousePosition() const { return mouse_position_; }
    bool GetMouseButton() const { return mouse_held_; }
    bool GetMouseButtonDown() const { return mouse_pressed_; }
    bool GetMouseButtonUp() const { return mouse_released_; }

    // Feeding.
    void BeginFrame();
    void SetKey(Key k, bool down);
    void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    void AddTouch(const Touch& t) { touches_.push_back(t); }
    void SetMouse(Vec2 position, bool held);
    // Drops every held key and button (e.g. when the window loses focus).
    void Reset();

  private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> pressed_{};
    std::array<bool, kKeys> released_{};
    std::vector<Touch> touches_;
    Vec2 mouse_position_{0, 0};
    bool mouse_held_ = false, mouse_pressed_ = false, mouse_released_ = false;
};

}  // namespace tr
