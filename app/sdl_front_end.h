#pragma once
// The desktop front end: an SDL2 window (or, headless, SDL's offscreen driver) with an
// OpenGL ES 3 context, the GlesRenderer installed in the engine, events fed into the input,
// and the picture shown (vsync at the target frame rate) or read back for a screenshot.
//
// Headless, nothing is shown: Present only waits for the frame before last, as a swap does,
// so the driver never queues more than two frames.
//
// Window: resizable, HiDPI-aware (the game draws at the drawable's full pixel size),
// fullscreen toggled on request. The engine's Screen and the cameras follow its size.
#include <SDL.h>

#include <memory>
#include <string>

#include "app/sdl_input.h"
#include "platform/gles/frames_in_flight.h"
#include "platform/gles/gles_renderer.h"

namespace tr {

class Engine;

class SdlFrontEnd {
  public:
    struct Config {
        bool headless = false;
        int width = 720, height = 1280;  // window points, or offscreen pixels
    };

    explicit SdlFrontEnd(Engine& engine);
    ~SdlFrontEnd();
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    // Opens the window or offscreen surface and the context and installs the renderer.
    // False with the reason; the engine then has no renderer.
    bool Open(const Config& config, std::string& error);

    // Feeds this frame's events into the engine's input (after Input::BeginFrame).
    FrontEndRequests PumpEvents();
    // Shows the frame just rendered, and waits so frames keep to the target frame rate.
    // Headless: waits for the frame before last.
    void Present();
    void ToggleFullscreen();
    // Writes the frame just rendered (before Present) to a PNG file.
    bool SaveScreenshot(const std::string& path, std::string& error);

    // Whether Open failed for want of a display (SDL fell back to a driver that shows
    // nothing); the error then says how to run headless.
    bool noDisplay() const { return no_display_; }

    GlesRenderer* renderer() { return renderer_.get(); }
    int drawableWidth() const { return drawable_w_; }
    int drawableHeight() const { return drawable_h_; }

  private:
    void UpdateGeometry();
    void UpdateSwapInterval();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlesRenderer> renderer_;
    std::unique_ptr<gl::FramesInFlight> in_flight_;  // headless: made with the context
    SdlInput input_;
    bool headless_ = false;
    bool sdl_started_ = false;
    bool no_display_ = false;
    bool pads_started_ = false;
    int drawable_w_ = 0, drawable_h_ = 0;
    int applied_frame_rate_ = 0;
    uint64_t last_present_ = 0;
};

}  // namespace tr
