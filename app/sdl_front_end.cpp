#include "app/sdl_front_end.h"

#include <cmath>

#include "app/sdl_driver_preload.h"
#include "content/screens/widgets.h"
#include "platform/engine.h"
#include "platform/gles/driver_allocations.h"
#include "platform/log.h"
#include "platform/screenshot.h"

namespace tr {

namespace {

// With no display SDL quietly picks a driver that shows nothing; a window there would run
// unseen. Unless the user chose that driver (SDL_VIDEODRIVER), it means no display.
bool FellBackToNoDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    // A driver named in the environment is the user's own choice and is accepted, even one that
    // shows nothing. An empty variable counts as not set.
    if (!driver || (chosen && *chosen)) return false;
    return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

}  // namespace

SdlFrontEnd::SdlFrontEnd(Engine& engine) : engine_(engine) {}

SdlFrontEnd::~SdlFrontEnd() {
    gl::DriverAllocations driver;
    if (engine_.renderer() == renderer_.get()) engine_.SetRenderer(nullptr);
    renderer_.reset();  // its GL objects go while the context still exists
    in_flight_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    input_.CloseControllers();
    if (pads_started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlFrontEnd::Open(const Config& config, std::string& error) {
    gl::DriverAllocations driver;
    headless_ = config.headless;
    // Headless: a real GL context with no display (Mesa's software rasteriser).
    // SDL_VIDEODRIVER in the environment still wins, as SDL documents.
    if (headless_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");  // the screen never sleeps while playing
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the program's own quit on SIGINT/SIGTERM
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    sdl_started_ = true;
    if (!headless_ && FellBackToNoDisplay()) {
        no_display_ = true;
        error =
            "no display found (DISPLAY and WAYLAND_DISPLAY name none): to play without a "
            "window, run tunnel-runner --headless (with --autoplay the pilot plays)";
        return false;
    }
    // Gamepads are optional: without them the keyboard, mouse and touches still play.
    // Headless, no events are read at all.
    if (!headless_) {
        pads_started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!pads_started_) Log::Warning(std::string("no gamepad support: ") + SDL_GetError());
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    driver_preload::Wait();  // a driver loading on a worker is loaded before our display
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!headless_) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow("Tunnel Runner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // Below this on either side a control would come out under a thumb's 44 points.
    if (!headless_)
        SDL_SetWindowMinimumSize(window_, screens::kSmallestSide, screens::kSmallestSide);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("cannot create an OpenGL ES 3 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    driver_preload::End();  // our display holds the driver now
    renderer_ = std::make_unique<GlesRenderer>();
    if (!renderer_->Init(error)) {
        renderer_.reset();
        error = "cannot set up the renderer: " + error;
        return false;
    }
    UpdateGeometry();
    UpdateSwapInterval();
    engine_.SetRenderer(renderer_.get());
    if (headless_) in_flight_ = std::make_unique<gl::FramesInFlight>();
    last_present_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlFrontEnd::UpdateGeometry() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &drawable_w_, &drawable_h_);
    if (drawable_w_ <= 0 || drawable_h_ <= 0) drawable_w_ = ww, drawable_h_ = wh;
    const float dpi = ww > 0 ? float(drawable_w_) / float(ww) : 1.0f;
    input_.SetGeometry(drawable_w_, drawable_h_, dpi);
    renderer_->SetScreen(drawable_w_, drawable_h_, 0);
    Screen& screen = engine_.screen();
    screen.width = drawable_w_;
    screen.height = drawable_h_;
    screen.dpiScale = dpi;
    // The pace Auto quality keeps; a display that does not say gets the usual 60 Hz.
    SDL_DisplayMode mode;
    const bool known = !headless_ &&
                       SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
                       mode.refresh_rate > 0;
    screen.refreshRate = headless_ ? 0 : known ? mode.refresh_rate : 60;
}

void SdlFrontEnd::UpdateSwapInterval() {
    if (headless_) return;
    const int target = engine_.settings().targetFrameRate;
    // Present calls this each frame; the display is queried only when the target differs from the
    // one last applied.
    if (target == applied_frame_rate_) return;
    applied_frame_rate_ = target;
    // Vsync every n-th refresh, so a 120 Hz display shows a 60 frames-per-second game.
    int interval = 1;
    SDL_DisplayMode mode;
    // A 120 Hz display with a target of 60 gives 2; 144 Hz gives 2.4, rounded to 2; 75 Hz gives
    // 1.25, rounded to 1. A target of 0 or an unknown display mode leaves the interval at 1.
    if (target > 0 && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
        mode.refresh_rate > target)
        interval = std::max(1, int(std::lround(double(mode.refresh_rate) / target)));
    if (SDL_GL_SetSwapInterval(interval) != 0) SDL_GL_SetSwapInterval(1);
}

FrontEndRequests SdlFrontEnd::PumpEvents() {
    FrontEndRequests req;
    Input& input = engine_.input();
    SDL_Event e;
    gl::DriverAllocations driver;
    while (SDL_PollEvent(&e)) input_.Handle(e, input, req);
    // Applied once, after the queue is empty, however many size events came. Touches go out last,
    // so they hold all of this frame's pointer events.
    if (req.resized) UpdateGeometry();
    input_.EmitTouches(input);
    return req;
}

void SdlFrontEnd::Present() {
    gl::DriverAllocations driver;
    if (headless_) {
        // Nothing shows, and the picture stays readable.
        if (in_flight_) in_flight_->EndFrame();
        return;
    }
    UpdateSwapInterval();
    SDL_GL_SwapWindow(window_);
    const double freq = double(SDL_GetPerformanceFrequency());
    const double spent = double(SDL_GetPerformanceCounter() - last_present_) / freq;
    engine_.time().frameBusy = float(spent);  // the frame's work, without the wait below
    // Without working vsync, wait out the rest of the frame ourselves.
    const int target = engine_.settings().targetFrameRate;
    if (target > 0) {
        const double frame = 1.0 / target;
        if (spent < frame - 0.002) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }
    last_present_ = SDL_GetPerformanceCounter();
}

void SdlFrontEnd::ToggleFullscreen() {
    if (headless_) return;
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Done at once rather than on the size event, so that the next frame is already drawn at the
    // size SDL reports now.
    UpdateGeometry();
}

bool SdlFrontEnd::SaveScreenshot(const std::string& path, std::string& error) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!renderer_ || !renderer_->ReadPixels(rgba, w, h)) {
        error = "no frame has been rendered";
        return false;
    }
    return WritePng(path, w, h, rgba, error);
}

}  // namespace tr
