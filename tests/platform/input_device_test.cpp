// Which kind of device the player used last: what presses, touches or pushes counts, and what
// (a release, a resting finger, a stick easing back, a pad plugged in) leaves it as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"

namespace tr {
namespace {

Touch Finger(TouchPhase phase) { return Touch{.phase = phase}; }

struct Case {
    std::string what;
    // Each step is fed in a frame of its own, after the step before has made it `from`.
    InputDevice from;
    std::function<void(Input&)> step;
    InputDevice expected;
};

// Puts the input's last device at `device` with a press that is then let go again.
void UseOnce(Input& in, InputDevice device) {
    in.BeginFrame();
    switch (device) {
        case InputDevice::Pointer:
            in.SetMouse(Vec2(5, 5), true);
            in.SetMouse(Vec2(5, 5), false);
            break;
        case InputDevice::Keyboard:
            in.SetKey(Key::W, true);
            in.SetKey(Key::W, false);
            break;
        case InputDevice::Gamepad:
            in.SetPadConnected(1);
            in.SetPadButton(PadButton::X, true);
            in.SetPadButton(PadButton::X, false);
            break;
    }
    ASSERT_EQ(in.lastDevice(), device);
}

TEST(InputDevice, ThePointerUntilAnythingIsUsed) {
    Input in;
    EXPECT_EQ(in.lastDevice(), InputDevice::Pointer);
    in.SetPadConnected(1);               // a pad plugged in is not yet used
    in.SetMouse(Vec2(100, 200), false);  // nor is a mouse moved without a button
    EXPECT_EQ(in.lastDevice(), InputDevice::Pointer);
}

TEST(InputDevice, ThePressesTouchesAndPushesThatCount) {
    using D = InputDevice;
    const std::vector<Case> cases = {
        {"a key going down", D::Pointer, [](Input& in) { in.SetKey(Key::Left, true); },
         D::Keyboard},
        {"Space", D::Gamepad, [](Input& in) { in.SetKey(Key::Space, true); }, D::Keyboard},
        {"a pad button going down", D::Keyboard,
         [](Input& in) { in.SetPadButton(PadButton::A, true); }, D::Gamepad},
        {"the d-pad", D::Pointer, [](Input& in) { in.SetPadButton(PadButton::DpadLeft, true); },
         D::Gamepad},
        {"the stick pushed past the press point", D::Keyboard,
         [](Input& in) { in.SetPadAxis(PadAxis::LeftX, -0.6f); }, D::Gamepad},
        {"the right stick pushed", D::Pointer,
         [](Input& in) { in.SetPadAxis(PadAxis::RightY, 0.9f); }, D::Gamepad},
        {"a finger coming down", D::Keyboard,
         [](Input& in) { in.AddTouch(Finger(TouchPhase::Began)); }, D::Pointer},
        {"a finger moving", D::Gamepad,
         [](Input& in) { in.SetTouches({Finger(TouchPhase::Moved)}); }, D::Pointer},
        {"a mouse press", D::Keyboard, [](Input& in) { in.SetMouse(Vec2(3, 4), true); },
         D::Pointer},
        // What leaves it as it was.
        {"the stick short of the press point", D::Keyboard,
         [](Input& in) { in.SetPadAxis(PadAxis::LeftX, 0.45f); }, D::Keyboard},
        {"a finger resting", D::Keyboard,
         [](Input& in) { in.SetTouches({Finger(TouchPhase::Stationary)}); }, D::Keyboard},
        {"a finger lifted", D::Gamepad, [](Input& in) { in.AddTouch(Finger(TouchPhase::Ended)); },
         D::Gamepad},
        {"a cancelled touch", D::Keyboard,
         [](Input& in) { in.AddTouch(Finger(TouchPhase::Cancelled)); }, D::Keyboard},
        {"the mouse moving with no button", D::Gamepad,
         [](Input& in) { in.SetMouse(Vec2(50, 60), false); }, D::Gamepad},
        {"a key let go", D::Pointer, [](Input& in) { in.SetKey(Key::W, false); }, D::Pointer},
        {"a pad button let go", D::Keyboard,
         [](Input& in) { in.SetPadButton(PadButton::X, false); }, D::Keyboard},
        {"the pad unplugged", D::Keyboard, [](Input& in) { in.SetPadConnected(0); }, D::Keyboard},
        {"everything dropped", D::Gamepad, [](Input& in) { in.Reset(); }, D::Gamepad},
        {"a new frame", D::Keyboard, [](Input& in) { in.BeginFrame(); }, D::Keyboard},
    };
    for (const Case& c : cases) {
        Input in;
        UseOnce(in, c.from);
        in.BeginFrame();
        c.step(in);
        EXPECT_EQ(in.lastDevice(), c.expected) << c.what;
    }
}

TEST(InputDevice, AKeyOrStickHeldOnIsNotUsedAgain) {
    // State fed again unchanged (as a replay restores every key at each change) does not count;
    // only its going down does.
    Input in;
    in.SetKey(Key::Left, true);
    in.SetPadAxis(PadAxis::LeftX, 0.8f);
    ASSERT_EQ(in.lastDevice(), InputDevice::Gamepad);
    in.BeginFrame();
    in.SetKey(Key::Left, true);
    EXPECT_EQ(in.lastDevice(), InputDevice::Gamepad);
    in.SetTouches({Finger(TouchPhase::Moved)});
    in.SetPadAxis(PadAxis::LeftX, 0.9f);
    EXPECT_EQ(in.lastDevice(), InputDevice::Pointer);
}

}  // namespace
}  // namespace tr
