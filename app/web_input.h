#pragma once
// The browser's events into the engine's input: touches on the canvas, the left mouse
// button as the first touch (so a drag is a swipe), keys by their physical code (so A and D
// stay A and D on every layout). Positions in drawable pixels, y up.
//
// Events arrive between frames; each frame the front end calls EmitTouches() before the
// game's tick and Input::BeginFrame() after it, so the events of the gap count for the next
// frame.
#include <emscripten/html5.h>

#include "app/pointer_tracker.h"
#include "platform/input.h"

namespace tr {

class WebInput {
  public:
    // The canvas's drawable size and pixels per CSS pixel.
    void SetGeometry(int drawable_w, int drawable_h, float dpi_scale);
    // Whether the key was the game's (the page then does not scroll or act on it).
    bool Key(const EmscriptenKeyboardEvent& e, bool down, Input& input);
    void Mouse(const EmscriptenMouseEvent& e, int event_type, Input& input);
    void Touch(const EmscriptenTouchEvent& e, int event_type);
    void LoseFocus(Input& input);
    void EmitTouches(Input& input) { pointers_.Emit(input); }

  private:
    Vec2 Pixels(long css_x, long css_y) const;

    PointerTracker pointers_;  // the mouse, else the browser's touch identifiers
    int height_ = 1280;
    float dpi_ = 1;
};

}  // namespace tr
