#pragma once
// The input state of one frame: keys held and pressed, touches, the mouse, the gamepad.
//
// The front end (or a test) feeds it: BeginFrame() at the start of each frame forgets the
// presses and the touch list of the previous frame, then key events and the frame's touches
// arrive. Touch movement is in pixels since the last frame, x to the right, y upwards (the game
// measures a swipe in the reference screen's pixels: Screen::TouchScale()).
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

// Everything the game reads of one frame's input: what is held, what went down and up in
// the frame, the pad's axes, the pointer and the touches. Replays record it and put it back
// whole, so a key tapped within one frame, or let go and pressed again, plays back as it was.
struct InputSnapshot {
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static constexpr size_t kPadButtons = static_cast<size_t>(PadButton::Count);
    std::array<bool, kKeys> keys{}, keys_pressed{}, keys_released{};
    std::array<bool, kPadButtons> pad{}, pad_pressed{}, pad_released{};
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
    int pads = 0;  // gamepads connected
    Vec2 mouse{0, 0};
    bool mouse_held = false, mouse_pressed = false, mouse_released = false;
    std::vector<Touch> touches;
    InputDevice device = InputDevice::Pointer;  // the kind used last, kept from frame to frame
};

class Input {
  public:
    bool GetKey(Key k) const { return now_.keys[Index(k)]; }
    bool GetKeyDown(Key k) const { return now_.keys_pressed[Index(k)]; }
    bool GetKeyUp(Key k) const { return now_.keys_released[Index(k)]; }
    int touchCount() const { return static_cast<int>(now_.touches.size()); }
    const Touch& GetTouch(int i) const { return now_.touches[static_cast<size_t>(i)]; }

    // Mouse (pointer) for clicking widgets, in pixels from the bottom left.
    Vec2 mousePosition() const { return now_.mouse; }
    bool GetMouseButton() const { return now_.mouse_held; }
    bool GetMouseButtonDown() const { return now_.mouse_pressed; }
    bool GetMouseButtonUp() const { return now_.mouse_released; }

    // Gamepad.
    bool padConnected() const { return now_.pads > 0; }
    bool GetPadButton(PadButton b) const { return now_.pad[PadIndex(b)]; }
    bool GetPadButtonDown(PadButton b) const { return now_.pad_pressed[PadIndex(b)]; }
    bool GetPadButtonUp(PadButton b) const { return now_.pad_released[PadIndex(b)]; }
    float GetPadAxis(PadAxis a) const { return now_.axes[static_cast<size_t>(a)]; }
    static constexpr float kStickPress = 0.5f, kStickRelease = 0.35f;

    // The kind of device used last (see the top of this file); kept across frames and Reset.
    InputDevice lastDevice() const { return now_.device; }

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

    const InputSnapshot& Snapshot() const { return now_; }
    // Makes this frame's input exactly `s` (after BeginFrame), whatever was fed before: held
    // keys count as the keyboard's, and the stick's thresholds start afresh from its axes.
    void Restore(const InputSnapshot& s);

  private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static size_t PadIndex(PadButton b) { return static_cast<size_t>(b); }
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static constexpr size_t kPadButtons = static_cast<size_t>(PadButton::Count);
    // Held = held by the keyboard or by the pad; edges come from the combined state.
    void UpdateKey(Key k);
    void UpdatePadArrows();
    void ReleasePad();
    void NoteTouch(const Touch& t);

    InputSnapshot now_;  // what the game reads
    // Who holds each key: what is held is either.
    std::array<bool, kKeys> keyboard_held_{};
    std::array<bool, kKeys> pad_holds_key_{};
    bool stick_left_ = false, stick_right_ = false, stick_up_ = false, stick_down_ = false;
};

}  // namespace tr
