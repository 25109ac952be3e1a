/*
 * Connects the engine to a browser page: a WebGL 2 context on the canvas for the picture, and
 * browser callbacks for input, size, focus and visibility. Open registers static callbacks that
 * carry this object as their user data, so it has to stay at the same address while they can fire.
 * Events arrive between frames; BeginFrame applies a noted resize and hands over the touches, and
 * EndFrame readies the input for the events that follow. When the context is lost, the engine runs
 * without a renderer until the context is restored.
 */
#include "app/web_front_end.h"

#include <emscripten.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"

namespace tr {
namespace {

// A CSS selector: the page must have an element with the id "canvas", used for the context, the
// size and the events that begin on it.
constexpr const char* kCanvas = "#canvas";

// Emscripten's OpenAL plays through one Web Audio context per AL context.
// clang-format off
EM_JS(void, SetAudioRunning, (int running), {
    if (typeof AL == "undefined" || !AL.contexts) return;
    for (const id in AL.contexts) {
        const ctx = AL.contexts[id];
        // Entries without an audio context are passed over.
        if (!ctx || !ctx.audioCtx) continue;
        // Browsers hold sound back until the user does something on the page, which is why the
        // input callbacks ask for it again and again. Checking the state first makes those repeats
        // cost nothing once it plays.
        if (running && ctx.audioCtx.state != "running") ctx.audioCtx.resume();
        if (!running && ctx.audioCtx.state == "running") ctx.audioCtx.suspend();
    }
});
// clang-format on

}  // namespace

WebFrontEnd::WebFrontEnd(Engine& engine) : engine_(engine) {}

WebFrontEnd::~WebFrontEnd() {
    // The engine holds a plain pointer, so it must let go before the renderer is destroyed; a
    // renderer that someone else installed is left in place.
    if (engine_.renderer() == renderer_.get()) engine_.SetRenderer(nullptr);
    // Destroyed before the context, since its GL objects belong to that context.
    renderer_.reset();
    if (context_) emscripten_webgl_destroy_context(context_);
}

// The callbacks are registered last, so an Open that fails leaves none of them pointing at this
// object.
bool WebFrontEnd::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;  // WebGL 2 is OpenGL ES 3.0
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.antialias = EM_FALSE;  // the renderer does its own
    context_ = emscripten_webgl_create_context(kCanvas, &attrs);
    // Failure comes back as zero or a negative number. Storing 0 keeps the destructor from
    // destroying a context that was never made.
    if (context_ <= 0) {
        context_ = 0;
        error = "this browser gives no WebGL 2 context";
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    renderer_ = std::make_unique<GlesRenderer>();
    if (!renderer_->Init(error)) {
        renderer_.reset();
        error = "cannot set up the renderer: " + error;
        return false;
    }
    // Sizes the canvas, the renderer and the engine's screen before the engine is given the
    // renderer.
    UpdateGeometry();
    engine_.SetRenderer(renderer_.get());

    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    // Keys are listened for on the window, so they arrive without the canvas having the keyboard
    // focus.
    emscripten_set_keydown_callback(window, this, EM_TRUE, &OnKey);
    emscripten_set_keyup_callback(window, this, EM_TRUE, &OnKey);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &OnMouse);
    // Moves and the release outside the canvas still belong to a drag begun on it.
    emscripten_set_mousemove_callback(window, this, EM_TRUE, &OnMouse);
    emscripten_set_mouseup_callback(window, this, EM_TRUE, &OnMouse);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, &OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, &OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, &OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, &OnTouch);
    emscripten_set_resize_callback(window, this, EM_FALSE, &OnResize);
    emscripten_set_blur_callback(window, this, EM_FALSE, &OnBlur);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &OnVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, &OnContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, &OnContextRestored);
    return true;
}

void WebFrontEnd::UpdateGeometry() {
    resized_ = false;
    double css_w = 0, css_h = 0;
    emscripten_get_element_css_size(kCanvas, &css_w, &css_h);
    const double dpi = emscripten_get_device_pixel_ratio();
    // The canvas gets one pixel per device pixel: 360 by 640 CSS pixels at a ratio of 2 give 720
    // by 1280. A canvas with no layout size measures 0, and the minimum of 1 keeps later divisions
    // by the size possible.
    const int w = std::max(1, int(std::lround(css_w * dpi)));
    const int h = std::max(1, int(std::lround(css_h * dpi)));
    emscripten_set_canvas_element_size(kCanvas, w, h);
    input_.SetGeometry(w, h, float(dpi));
    if (renderer_) renderer_->SetScreen(w, h, 0);
    Screen& screen = engine_.screen();
    screen.width = w;
    screen.height = h;
    screen.dpiScale = float(dpi);
    screen.refreshRate = 60;  // browsers do not say; the frame callback follows the display
}

void WebFrontEnd::BeginFrame() {
    // However many resize events came since the last frame, the size is applied once. Setting a
    // canvas's size also clears it, so this belongs right before drawing; and the touches are
    // handed over after it.
    if (resized_ && renderer_) UpdateGeometry();
    input_.EmitTouches(engine_.input());
}

// Callbacks write into the input between frames, so it is moved on as soon as a frame is done.
// Doing this at the start of the next frame would come after those events instead of before them.
void WebFrontEnd::EndFrame() { engine_.input().BeginFrame(); }

EM_BOOL WebFrontEnd::OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto* me = static_cast<WebFrontEnd*>(self);
    SetAudioRunning(1);
    // The result tells the browser whether the key was used; true keeps it from doing its own
    // action for that key.
    return me->input_.Key(*e, type == EMSCRIPTEN_EVENT_KEYDOWN, me->engine_.input());
}

EM_BOOL WebFrontEnd::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto* me = static_cast<WebFrontEnd*>(self);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) SetAudioRunning(1);
    me->input_.Mouse(*e, type, me->engine_.input());
    // Only a press, which is heard on the canvas alone, is kept from the page. Moves and releases
    // are heard on the whole window and must still reach whatever else is there.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL WebFrontEnd::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto* me = static_cast<WebFrontEnd*>(self);
    // The end of a touch counts as well, because browsers may accept it, and not the start, as the
    // user action that sound needs.
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART || type == EMSCRIPTEN_EVENT_TOUCHEND)
        SetAudioRunning(1);
    me->input_.Touch(*e, type);
    return EM_TRUE;  // no made-up mouse events, no scrolling or zooming
}

EM_BOOL WebFrontEnd::OnResize(int, const EmscriptenUiEvent*, void* self) {
    // Only noted; BeginFrame does the work.
    static_cast<WebFrontEnd*>(self)->resized_ = true;
    return EM_FALSE;
}

EM_BOOL WebFrontEnd::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    // Key and button releases may not arrive while the page is without focus, so held input is
    // dropped now.
    auto* me = static_cast<WebFrontEnd*>(self);
    me->input_.LoseFocus(me->engine_.input());
    return EM_FALSE;
}

EM_BOOL WebFrontEnd::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    auto* me = static_cast<WebFrontEnd*>(self);
    SetAudioRunning(e->hidden ? 0 : 1);
    if (e->hidden) me->input_.LoseFocus(me->engine_.input());
    // Called both when the page is hidden and when it is shown again, after the sound and the
    // input have been dealt with.
    if (me->on_hidden_) me->on_hidden_(e->hidden);
    return EM_FALSE;
}

}  // namespace tr

namespace tr {

EM_BOOL WebFrontEnd::OnContextLost(int, const void*, void* self) {
    auto* me = static_cast<WebFrontEnd*>(self);
    // A second loss before the restore, or one without a renderer, has nothing more to undo.
    if (me->picture_lost_ || !me->renderer_) return EM_TRUE;
    Log::Warning("the WebGL context was lost: waiting for the browser to give it back");
    me->picture_lost_ = true;
    // The engine lets go first, so it does not draw with a renderer whose GL objects are gone. The
    // renderer object itself is kept for the restore.
    me->engine_.SetRenderer(nullptr);
    me->renderer_->LoseContext();
    if (me->on_picture_lost_) me->on_picture_lost_();
    return EM_TRUE;  // prevents the default, which is never to restore it
}

EM_BOOL WebFrontEnd::OnContextRestored(int, const void*, void* self) {
    auto* me = static_cast<WebFrontEnd*>(self);
    if (!me->picture_lost_ || !me->renderer_) return EM_TRUE;
    emscripten_webgl_make_context_current(me->context_);
    std::string error;
    // On failure picture_lost_ stays true and the engine stays without a renderer, so the game
    // goes on without a picture.
    if (!me->renderer_->RestoreContext(error)) {
        Log::Error("the WebGL context came back, but the renderer cannot start on it: " + error);
        return EM_TRUE;
    }
    me->picture_lost_ = false;
    // The size is set again on the restored renderer, and picks up any change made meanwhile,
    // before the engine can draw with it.
    me->UpdateGeometry();
    me->engine_.SetRenderer(me->renderer_.get());
    Log::Info("the WebGL context is back: the picture is drawn again");
    return EM_TRUE;
}

}  // namespace tr
