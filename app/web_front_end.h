#pragma once
// The browser front end: a WebGL 2 context on the page's canvas (#canvas) with the
// GlesRenderer installed in the engine, the page's events fed into the input, and the
// canvas kept at the page's size in device pixels. The browser shows each frame when the
// frame callback returns.
//
// A lost WebGL context (the browser may drop it under memory pressure or a GPU reset) is
// waited out: the engine draws nothing meanwhile, the caller is told (OnPictureLost(), so a
// run pauses), and when the browser restores it every GPU resource is built again from what
// the game holds.
//
// Audio: browsers start audio suspended until the player touches the page, so every touch,
// click and key resumes it; a hidden page suspends it (the loop itself is paused by the
// caller, see OnHiddenChanged()).
#include <emscripten/html5.h>

#include <functional>
#include <memory>
#include <string>

#include "app/web_input.h"
#include "platform/gles/gles_renderer.h"

namespace tr {

class Engine;

class WebFrontEnd {
  public:
    explicit WebFrontEnd(Engine& engine);
    ~WebFrontEnd();
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    // Creates the context, installs the renderer and listens to the page's events. False
    // with the reason; the engine then has no renderer.
    bool Open(std::string& error);
    // Before the game's tick: the size if it changed, this frame's touches.
    void BeginFrame();
    // After the game's tick: the events from now on count for the next frame.
    void EndFrame();

    // Called when the page is hidden (true) or shown again (false). The browser stops
    // drawing a hidden page at once, so this cannot wait for a frame.
    void OnHiddenChanged(std::function<void(bool)> call) { on_hidden_ = std::move(call); }
    // Called when the WebGL context is lost (nothing shows until it is restored).
    void OnPictureLost(std::function<void()> call) { on_picture_lost_ = std::move(call); }
    bool pictureLost() const { return picture_lost_; }

  private:
    void UpdateGeometry();
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL OnResize(int type, const EmscriptenUiEvent* e, void* self);
    static EM_BOOL OnBlur(int type, const EmscriptenFocusEvent* e, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static EM_BOOL OnContextLost(int type, const void* reserved, void* self);
    static EM_BOOL OnContextRestored(int type, const void* reserved, void* self);

    Engine& engine_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    std::unique_ptr<GlesRenderer> renderer_;
    WebInput input_;
    bool resized_ = true;
    std::function<void(bool)> on_hidden_;
    std::function<void()> on_picture_lost_;
    bool picture_lost_ = false;
};

}  // namespace tr
