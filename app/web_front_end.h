#pragma once
// The browser front end: a WebGL 2 context on the page's canvas (#canvas) with the
// GlesRenderer installed in the engine, the page's events fed into the input, and the
// canvas kept at the page's size in device pixels. The browser shows each frame when the
// frame callback returns.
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

  private:
    void UpdateGeometry();
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL OnResize(int type, const EmscriptenUiEvent* e, void* self);
    static EM_BOOL OnBlur(int type, const EmscriptenFocusEvent* e, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);

    Engine& engine_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    std::unique_ptr<GlesRenderer> renderer_;
    WebInput input_;
    bool resized_ = true;
    std::function<void(bool)> on_hidden_;
};

}  // namespace tr
