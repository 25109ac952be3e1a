#pragma once
// The input state of one frame: keys held and pressed, touches, the mouse, the gamepad.
//
// The front end (or a test) feeds it: BeginFrame() at the start of each frame forgets the
// presses and the touch list of the previous frame, then key events and the frame's touches
// arrive. Touch movement is in pixels since the last frame, x to the right, y upwards.
// On desktops a left-button mouse drag is fed as the first touch.
//
// Gamepad. Every connected pad feeds one shared state (buttons held and pressed, axes in
// -1..1 with y up). The d-pad and the left stick also hold the arrow keys, so whatever
// reads Left/Right/Up/Down (steering, menu focus) works with a pad too; a key stays held
// while either the keyboard or the pad holds it. The stick holds an arrow past
// kStickPress and lets go below kStickRelease, so a stick resting near the threshold does
// not flicker. Tests drive a simulated pad with SetPadConnected, SetPadButton and
// SetPadAxis: no device is needed.
//
// Last device. Input remembers which kind of device the player used last, for what is shown
// to them (which controls a hint names): a touch that begins or moves, or a mouse press, is
// the pointer; a key going down is the keyboard; a pad button going down or a stick pushed
// past kStickPress is the gamepad. Releases, a resting finger and a stick moving back do not
// count. Until anything is used it is the pointer.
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

enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, Count };

enum class InputDevice { Pointer, Keyboard, Gamepad };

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

    // Gamepad.
    bool padConnected() const { return pad_count_ > 0; }
    bool GetPadButton(PadButton b) const { return pad_held_[PadIndex(b)]; }
    bool GetPadButtonDown(PadButton b) const { return pad_pressed_[PadIndex(b)]; }
    bool GetPadButtonUp(PadButton b) const { return pad_released_[PadIndex(b)]; }
    float GetPadAxis(PadAxis a) const { return pad_axes_[static_cast<size_t>(a)]; }
    static constexpr float kStickPress = 0.5f, kStickRelease = 0.35f;

    // The kind of device used last (see the top of this file); kept across frames and Reset.
    InputDevice lastDevice() const { return last_device_; }

    // Feeding.
    void BeginFrame();
    void SetKey(Key k, bool down);
    // How many pads are connected; the last one leaving lets go of everything it held.
    void SetPadConnected(int count);
    void SetPadButton(PadButton b, bool down);
    void SetPadAxis(PadAxis a, float value);
    void SetTouches(std::vector<Touch> touches);
    void AddTouch(const Touch& t);
    void SetMouse(Vec2 position, bool held);
    // Drops every held key and button (e.g. when the window loses focus).
    void Reset();

  private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static size_t PadIndex(PadButton b) { return static_cast<size_t>(b); }
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static constexpr size_t kPadButtons = static_cast<size_t>(PadButton::Count);
    static constexpr size_t kPadAxes = static_cast<size_t>(PadAxis::Count);
    // Held = held by the keyboard or by the pad; edges come from the combined state.
    void UpdateKey(Key k);
    void UpdatePadArrows();
    void ReleasePad();
    void NoteTouch(const Touch& t);

    std::array<bool, kKeys> keyboard_held_{};
    std::array<bool, kKeys> pad_holds_key_{};
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> pressed_{};
    std::array<bool, kKeys> released_{};
    std::vector<Touch> touches_;
    Vec2 mouse_position_{0, 0};
    bool mouse_held_ = false, mouse_pressed_ = false, mouse_released_ = false;
    int pad_count_ = 0;
    std::array<bool, kPadButtons> pad_held_{};
    std::array<bool, kPadButtons> pad_pressed_{};
    std::array<bool, kPadButtons> pad_released_{};
    std::array<float, kPadAxes> pad_axes_{};
    bool stick_left_ = false, stick_right_ = false, stick_up_ = false, stick_down_ = false;
    InputDevice last_device_ = InputDevice::Pointer;
};

}  // namespace tr
