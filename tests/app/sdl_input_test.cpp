// SDL events into keys and touches: a mouse drag is the first touch, fingers follow.
#include "app/sdl_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace tr {
namespace {

// Builds SDL events by hand and checks what `SdlInput` makes of them, through the state of `Input`
// and the requests each frame returns. In most tests a call of `Frame` stands for one turn of the
// game loop: it opens the frame, hands over the events in order, then emits the touches. The
// mapper and the input live for a whole test, so a held button, key or stick carries over from one
// call to the next and the order of the calls matters. The gamepad test takes its events from
// SDL's own queue instead.
class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override { mapper.SetGeometry(720, 1280, 2.0f); }  // HiDPI: 360 x 640 points

    // One frame: the events, then the touches.
    FrontEndRequests Frame(std::initializer_list<SDL_Event> events) {
        // The frame is opened before any event is handled, and touches are emitted once after the
        // last one, so several motions add up to a single touch movement.
        input.BeginFrame();
        // Requests start empty each frame: a quit or hidden seen in one call does not show in the
        // next.
        FrontEndRequests req;
        for (const SDL_Event& e : events) mapper.Handle(e, input, req);
        mapper.EmitTouches(input);
        return req;
    }
    // Coordinates are window points with y down, as SDL gives them. `which` names the mouse: 0
    // stands for a real one, `SDL_TOUCH_MOUSEID` for one SDL makes up from a finger.
    static SDL_Event Button(bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x, e.button.y = y;
        return e;
    }
    static SDL_Event Motion(int x, int y, int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x, e.motion.y = y, e.motion.xrel = dx, e.motion.yrel = dy;
        return e;
    }
    // Finger positions and movements are fractions of the window, 0 to 1 with y down, not points
    // like the mouse's.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, float dx = 0,
                            float dy = 0) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y, e.tfinger.dx = dx, e.tfinger.dy = dy;
        return e;
    }
    static SDL_Event KeyEvent(bool down, SDL_Keycode key, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        return e;
    }

    SdlInput mapper;
    Input input;
};

TEST_F(SdlInputTest, MouseDragIsTheFirstTouchWithPhasesAndUpwardPixels) {
    Frame({Button(true, 100, 600)});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // x is 100 * 2 = 200; y is 600 * 2 = 1200 from the top, so 1280 - 1200 = 80 from the bottom.
    EXPECT_EQ(input.GetTouch(0).position, Vec2(200, 80));  // points to pixels, y up
    EXPECT_TRUE(input.GetMouseButtonDown());

    // 20 points up and 5 right in two motion events: 50 pixels of movement in all.
    Frame({Motion(103, 590, 3, -10), Motion(105, 580, 2, -10)});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The motions sum to (5, -20) points; doubled and with y flipped that is (10, 40) pixels.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(10, 40));

    // A held button stays a touch without any event, with no movement left over from the frame
    // before.
    Frame({});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0));

    // The release is still reported as a touch for one frame, and the touch is gone in the next.
    Frame({Button(false, 105, 580)});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Frame({});
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, AClickWithinOneFrameStillBeginsThenEnds) {
    // Both events arrive together, but a touch has one phase a frame, so the end is held back
    // until the next frame.
    Frame({Button(true, 10, 10), Button(false, 10, 10)});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    Frame({});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, FingersAreTouchesAfterTheMouseAndTheirMadeUpMouseEventsAreIgnored) {
    Frame({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Button(true, 50, 50, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(input.touchCount(), 1);
    // 0.5 * 720 = 360 across; 0.25 * 1280 = 320 from the top, which is 960 from the bottom.
    EXPECT_EQ(input.GetTouch(0).position, Vec2(360, 960));
    EXPECT_FALSE(input.GetMouseButton());

    Frame({Button(true, 50, 50), Finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f, 0.1f, 0)});
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);  // the mouse goes first
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    // A tenth of the 720 pixel width; the float product need not be exact.
    EXPECT_NEAR(input.GetTouch(1).deltaPosition.x, 72.0f, 1e-3f);
    EXPECT_NE(input.GetTouch(0).fingerId, input.GetTouch(1).fingerId);
}

TEST_F(SdlInputTest, KeysAndTheFrontEndsOwnRequests) {
    FrontEndRequests req = Frame({KeyEvent(true, SDLK_a), KeyEvent(true, SDLK_SPACE)});
    EXPECT_TRUE(input.GetKey(Key::A));
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_FALSE(req.quit);

    // Esc is a key like the others: the screens take it as back.
    req = Frame({KeyEvent(false, SDLK_a), KeyEvent(true, SDLK_ESCAPE)});
    EXPECT_FALSE(input.GetKey(Key::A));
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_FALSE(req.quit);

    EXPECT_FALSE(Frame({KeyEvent(true, SDLK_q)}).quit);  // Q alone is not quit
    // Q is still down from the line before, so the request comes from this event and its modifier,
    // not from a fresh press.
    EXPECT_TRUE(Frame({KeyEvent(true, SDLK_q, KMOD_LCTRL)}).quit);
    SDL_Event close{};
    close.type = SDL_QUIT;
    EXPECT_TRUE(Frame({close}).quit);
    EXPECT_TRUE(Frame({KeyEvent(true, SDLK_F11)}).fullscreen);
    EXPECT_TRUE(Frame({KeyEvent(true, SDLK_F12)}).screenshot);
}

// A window out of sight asks for the run to pause; losing the focus alone does not.
TEST_F(SdlInputTest, AMinimisedOrHiddenWindowIsOutOfSight) {
    const struct {
        Uint8 event;
        bool hidden;
    } cases[] = {{SDL_WINDOWEVENT_MINIMIZED, true},
                 {SDL_WINDOWEVENT_HIDDEN, true},
                 {SDL_WINDOWEVENT_FOCUS_LOST, false},
                 {SDL_WINDOWEVENT_RESTORED, false}};
    for (const auto& c : cases) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = c.event;
        // The cast prints the event as a number; a `Uint8` would be printed as a character.
        EXPECT_EQ(Frame({e}).hidden, c.hidden) << int(c.event);
    }
}

TEST_F(SdlInputTest, ControllerButtonsAndSticksFeedThePad) {
    auto button = [](bool down, Uint8 b) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = b;
        return e;
    };
    auto axis = [](Uint8 a, Sint16 v) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = a;
        e.caxis.value = v;
        return e;
    };
    Frame({button(true, SDL_CONTROLLER_BUTTON_A), button(true, SDL_CONTROLLER_BUTTON_START)});
    EXPECT_TRUE(input.GetPadButtonDown(PadButton::A));
    EXPECT_TRUE(input.GetPadButtonDown(PadButton::Start));
    Frame({button(false, SDL_CONTROLLER_BUTTON_A), button(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
    EXPECT_TRUE(input.GetPadButtonUp(PadButton::A));
    EXPECT_TRUE(input.GetKeyDown(Key::Left));  // the d-pad steers like the arrows
    // SDL's stick points y down: pushed up it reads negative.
    Frame({axis(SDL_CONTROLLER_AXIS_LEFTY, -32768), axis(SDL_CONTROLLER_AXIS_LEFTX, 32767)});
    // The negative end reaches one step further than the positive, -32768 against 32767, yet full
    // travel must still read as 1.
    EXPECT_FLOAT_EQ(input.GetPadAxis(PadAxis::LeftY), 1.0f);
    EXPECT_TRUE(input.GetKey(Key::Up));
    EXPECT_TRUE(input.GetKey(Key::Right));
    // A pad SDL never reported leaving changes nothing.
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    gone.cdevice.which = 12345;
    Frame({gone});
    // No new axis event came, so the stick is still held up from the earlier frame.
    EXPECT_TRUE(input.GetKey(Key::Up));
}

// A real plug and unplug through SDL, with SDL's virtual joystick standing in for a pad.
TEST_F(SdlInputTest, AGamepadPlugsInPlaysAndUnplugs) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        GTEST_SKIP() << "no game controller support: " << SDL_GetError();
    // One frame fed from SDL's queue. The queue is emptied first and its events handled after
    // `BeginFrame`; no touches are emitted, since only the pad is checked.
    auto pump = [&] {
        SDL_GameControllerUpdate();
        std::vector<SDL_Event> events;
        SDL_Event e;
        while (SDL_PollEvent(&e)) events.push_back(e);
        input.BeginFrame();
        FrontEndRequests req;
        for (const SDL_Event& ev : events) mapper.Handle(ev, input, req);
    };
    pump();  // whatever was queued before
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump();
    EXPECT_EQ(mapper.controllerCount(), 1);
    EXPECT_TRUE(input.padConnected());

    // The test's own handle, used to press buttons on the virtual pad.
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    // This only sets the virtual pad's state; the event appears when the next `pump` updates SDL.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    EXPECT_TRUE(input.GetPadButton(PadButton::A));

    // The test lets go of its handle before the pad is detached, so the unplug reaches the mapper
    // through the removal event alone.
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(mapper.controllerCount(), 0);
    EXPECT_FALSE(input.padConnected());
    EXPECT_FALSE(input.GetPadButton(PadButton::A));  // let go when the pad left
    // Controllers are closed while their subsystem is still running, since their handles do not
    // outlive it.
    mapper.CloseControllers();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace tr
