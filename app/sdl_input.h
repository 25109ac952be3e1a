#pragma once
// SDL events into the engine's input state. Keys by their key code (so A and D stay A and D
// on every layout); the left mouse button held down is the first touch, so a drag is a swipe;
// SDL finger events are further touches (and the mouse events SDL makes up from them are
// ignored). Positions and movements are in drawable pixels, y up.
//
// Gamepads through SDL's game controller API, so every pad SDL knows has the same layout
// (A at the bottom of the face buttons): each connected controller is opened when SDL
// reports it (at start-up too) and closed when it goes; all of them feed Input's one pad
// state. A pad leaving lets go of everything the pads held.
//
// Per frame: Input::BeginFrame(), then Handle() for each event, then EmitTouches(), which
// reports every pointer down this frame with its phase (app/pointer_tracker.h).
#include <SDL.h>

#include <vector>

#include "app/pointer_tracker.h"
#include "platform/input.h"

namespace tr {

// What the front end itself acts on.
struct FrontEndRequests {
    bool quit = false;        // the window's close button, or Ctrl+Q
    bool fullscreen = false;  // F11: toggle
    bool screenshot = false;  // F12
    bool resized = false;     // the window's size changed
    bool hidden = false;      // the window was minimised or hidden: the player cannot see it
};

class SdlInput {
  public:
    SdlInput() = default;
    ~SdlInput() { CloseControllers(); }
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // The drawable's size and pixels per window point, for converting positions.
    void SetGeometry(int drawable_w, int drawable_h, float dpi_scale);
    void Handle(const SDL_Event& e, Input& input, FrontEndRequests& requests);
    void EmitTouches(Input& input);
    // Closes the open controllers (before SDL's controller subsystem stops).
    void CloseControllers();
    int controllerCount() const { return static_cast<int>(controllers_.size()); }

  private:
    Vec2 MousePixels(int x, int y) const;
    void ControllerAdded(int device_index, Input& input);
    void ControllerRemoved(SDL_JoystickID id, Input& input);

    std::vector<SDL_GameController*> controllers_;

    PointerTracker pointers_;  // the mouse, else SDL's finger ids
    int width_ = 720, height_ = 1280;
    float dpi_ = 1;
};

}  // namespace tr
