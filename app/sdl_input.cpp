/*
 * Turns SDL events into the engine's key, mouse, pad and touch state, and into requests the front
 * end acts on itself. Handle writes keys, the mouse and pads straight into Input, while presses,
 * moves and lifts of the mouse and fingers gather in the pointer tracker until EmitTouches passes
 * them on once a frame. SetGeometry has to follow every size change, because positions are
 * converted with the size and scale it stored. Each opened controller is owned by the list here
 * and closed when it leaves or when the list is emptied.
 */
#include "app/sdl_input.h"

#include <algorithm>

namespace tr {
namespace {

// On false, out is left unset, so a caller may read it only after true. The mapping goes by key
// code, not by the key's place on the keyboard.
bool MapKey(SDL_Keycode k, Key& out) {
    switch (k) {
        case SDLK_LEFT:
            out = Key::Left;
            return true;
        case SDLK_RIGHT:
            out = Key::Right;
            return true;
        case SDLK_UP:
            out = Key::Up;
            return true;
        case SDLK_DOWN:
            out = Key::Down;
            return true;
        case SDLK_a:
            out = Key::A;
            return true;
        case SDLK_d:
            out = Key::D;
            return true;
        case SDLK_w:
            out = Key::W;
            return true;
        case SDLK_s:
            out = Key::S;
            return true;
        case SDLK_SPACE:
            out = Key::Space;
            return true;
        case SDLK_ESCAPE:
            out = Key::Escape;
            return true;
        case SDLK_RETURN:
            out = Key::Return;
            return true;
        case SDLK_BACKSPACE:
            out = Key::Backspace;
            return true;
        case SDLK_F11:
            out = Key::F11;
            return true;
        case SDLK_F12:
            out = Key::F12;
            return true;
        case SDLK_q:
            out = Key::Q;
            return true;
        case SDLK_p:
            out = Key::P;
            return true;
        case SDLK_m:
            out = Key::M;
            return true;
        // Both control keys report as one engine key, so the game need not ask which side was
        // pressed.
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            out = Key::LeftCtrl;
            return true;
        default:
            return false;
    }
}

// Buttons that are not in the table, such as the guide button and the stick clicks, give false and
// leave out untouched.
bool MapPadButton(Uint8 b, PadButton& out) {
    static constexpr struct {
        SDL_GameControllerButton sdl;
        PadButton pad;
    } kButtons[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_X, PadButton::X},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
    };
    for (const auto& m : kButtons)
        if (m.sdl == b) {
            out = m.pad;
            return true;
        }
    return false;
}

// SDL's axes run from -32768 to 32767 with y down; ours from -1 to 1 with y up.
bool MapPadAxis(Uint8 axis, Sint16 value, PadAxis& out, float& v) {
    // Dividing by 32767 makes full deflection exactly 1 on the positive side. The negative side
    // has one step more: -32768 would give about -1.00003, which the max brings back to -1.
    v = std::max(-1.0f, float(value) / 32767.0f);
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = PadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL reports a stick pushed fully up as negative; the sign is turned so that it reads
            // as about +1.
            out = PadAxis::LeftY, v = -v;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = PadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = PadAxis::RightY, v = -v;
            return true;
        // The triggers are axes too and end here, so they are ignored.
        default:
            return false;
    }
}

}  // namespace

// The index counts attached devices and serves only to open the pad. It can shift as devices come
// and go, so pads are told apart by their instance id from then on.
void SdlInput::ControllerAdded(int device_index, Input& input) {
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // Opening a pad that is already open gives the same controller with one more reference.
    // Closing it once drops that extra reference and leaves the listed handle valid.
    for (SDL_GameController* open : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) {
            SDL_GameControllerClose(pad);  // already open: SDL reports a pad once per open
            return;
        }
    controllers_.push_back(pad);
    // Told after the pad is in the list, so the count includes it.
    input.SetPadConnected(controllerCount());
}

void SdlInput::ControllerRemoved(SDL_JoystickID id, Input& input) {
    const auto it = std::find_if(controllers_.begin(), controllers_.end(), [&](auto* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
    });
    // The id is unknown when the pad could not be opened, for example; Input is then left alone.
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(*it);
    controllers_.erase(it);
    // What the pad that left was holding would stay held for good: let go of everything.
    input.SetPadConnected(0);
    // With two pads and one gone, the count goes from 2 to 0 and then to 1. Something held on the
    // remaining pad counts again only when that pad sends its next event for it.
    input.SetPadConnected(controllerCount());
}

// Emptying the list makes a second call do nothing, which matters because the destructor calls
// this again after an earlier explicit call.
void SdlInput::CloseControllers() {
    for (SDL_GameController* pad : controllers_) SDL_GameControllerClose(pad);
    controllers_.clear();
}

void SdlInput::SetGeometry(int drawable_w, int drawable_h, float dpi_scale) {
    width_ = drawable_w;
    height_ = drawable_h;
    // The scale multiplies mouse positions and movements, so a zero would put every position in
    // one corner; a value that is not positive becomes 1.
    dpi_ = dpi_scale > 0 ? dpi_scale : 1.0f;
}

// SDL gives window points from the top left. With a height of 1280 and a scale of 2, the point
// (100, 40) becomes (200, 1200).
Vec2 SdlInput::MousePixels(int x, int y) const {
    return Vec2(float(x) * dpi_, float(height_) - float(y) * dpi_);
}

// Flags in req are only set here, never cleared, so several events of one frame add up and the
// caller must start from a fresh one.
void SdlInput::Handle(const SDL_Event& e, Input& input, FrontEndRequests& req) {
    switch (e.type) {
        case SDL_QUIT:
            req.quit = true;
            break;
        case SDL_WINDOWEVENT:
            // Releases may go elsewhere once the focus is lost, so nothing may stay held. The
            // tracker keeps its own record of pointers and has to be cleared as well as Input.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.Reset();
                pointers_.Clear();
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Only noted here: positions go on using the old size until SetGeometry is called.
                req.resized = true;
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                       e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                req.hidden = true;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            Key k;
            if (MapKey(e.key.keysym.sym, k)) input.SetKey(k, down);
            // Repeats of a held key do reach SetKey above, but they must not raise requests, or
            // holding F11 would keep switching fullscreen back and forth.
            if (down && !e.key.repeat) {
                if (e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL)) req.quit = true;
                if (e.key.keysym.sym == SDLK_F11) req.fullscreen = true;
                if (e.key.keysym.sym == SDLK_F12) req.screenshot = true;
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches come in as finger events below; taking SDL's made-up mouse events as well
            // would count each one twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 pos = MousePixels(e.button.x, e.button.y);
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // The left button is recorded twice: as the mouse itself, and as a pointer that takes
            // part in touches.
            input.SetMouse(pos, down);
            if (down)
                pointers_.Press(PointerTracker::kMouse, pos);
            else
                pointers_.Lift(PointerTracker::kMouse, pos);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 pos = MousePixels(e.motion.x, e.motion.y);
            // A motion event does not change the button, so its present state is passed back in.
            input.SetMouse(pos, input.GetMouseButton());
            // The movement needs the same scale and flip as the position: at a scale of 2, 5
            // points right and 3 down become (10, -6).
            pointers_.MoveTo(PointerTracker::kMouse, pos,
                             Vec2(float(e.motion.xrel) * dpi_, -float(e.motion.yrel) * dpi_));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions run from 0 to 1 across the window, so they are multiplied by the
            // drawable size and need no scale. At 720 by 1280, (0.25, 0.25) becomes (180, 960).
            const Vec2 pos(e.tfinger.x * float(width_), (1.0f - e.tfinger.y) * float(height_));
            // SDL's finger id has 64 bits; keeping the low 31 makes it fit a long of 32 bits
            // without turning negative.
            const long id = static_cast<long>(e.tfinger.fingerId & 0x7FFFFFFF);
            if (e.type == SDL_FINGERDOWN)
                pointers_.Press(id, pos);
            else if (e.type == SDL_FINGERUP)
                pointers_.Lift(id, pos);
            else
                pointers_.MoveTo(
                    id, pos, Vec2(e.tfinger.dx * float(width_), -e.tfinger.dy * float(height_)));
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is the device index; for a removed one, below, it is the
            // instance id. The two must not be swapped.
            ControllerAdded(e.cdevice.which, input);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ControllerRemoved(e.cdevice.which, input);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton b;
            // The button is set only when the mapping succeeds, so the call to Input depends on
            // it.
            if (MapPadButton(e.cbutton.button, b))
                input.SetPadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            PadAxis a;
            float v;
            if (MapPadAxis(e.caxis.axis, e.caxis.value, a, v)) input.SetPadAxis(a, v);
            break;
        }
        default:
            break;
    }
}

void SdlInput::EmitTouches(Input& input) { pointers_.Emit(input); }

}  // namespace tr
