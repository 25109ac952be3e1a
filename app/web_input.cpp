/*
 * Turns browser events into engine input. Keys go straight to Input, the mouse goes to both Input
 * and pointers_, and touches go to pointers_ alone, which holds them until the front end emits
 * them. SetGeometry() must run before positions arrive, since Pixels() converts with its height
 * and ratio.
 */
#include "app/web_input.h"

#include <cstring>

namespace tr {
namespace {

// On false, out is left unset, so the caller must check the result first.
bool MapCode(const char* code, tr::Key& out) {
    static constexpr struct {
        const char* code;
        tr::Key key;
    } kKeys[] = {
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"KeyA", Key::A},
        {"KeyD", Key::D},
        {"KeyW", Key::W},
        {"KeyS", Key::S},
        {"Space", Key::Space},
        {"Escape", Key::Escape},
        {"Enter", Key::Return},
        {"Backspace", Key::Backspace},
        {"KeyQ", Key::Q},
        {"KeyP", Key::P},
        {"KeyM", Key::M},
        {"ControlLeft", Key::LeftCtrl},
        {"ControlRight", Key::LeftCtrl},
    };
    for (const auto& k : kKeys)
        if (std::strcmp(k.code, code) == 0) {
            out = k.key;
            return true;
        }
    return false;
}

}  // namespace

void WebInput::SetGeometry(int /*drawable_w*/, int drawable_h, float dpi_scale) {
    height_ = drawable_h;
    dpi_ = dpi_scale > 0 ? dpi_scale : 1.0f;
}

Vec2 WebInput::Pixels(long css_x, long css_y) const {
    // With height_ 1280 and dpi_ 2, CSS (100, 200) becomes (200, 880).
    return Vec2(float(css_x) * dpi_, float(height_) - float(css_y) * dpi_);
}

bool WebInput::Key(const EmscriptenKeyboardEvent& e, bool down, Input& input) {
    tr::Key k;
    if (!MapCode(e.code, k)) return false;
    // The browser repeats a held key; the game sees one press.
    if (!(down && e.repeat)) input.SetKey(k, down);
    return true;
}

void WebInput::Mouse(const EmscriptenMouseEvent& e, int event_type, Input& input) {
    const Vec2 pos = Pixels(e.targetX, e.targetY);
    switch (event_type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (e.button != 0) return;
            input.SetMouse(pos, true);
            pointers_.Press(PointerTracker::kMouse, pos);
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (e.button != 0) return;
            input.SetMouse(pos, false);
            pointers_.Lift(PointerTracker::kMouse, pos);
            break;
        default:
            // A move says nothing new about the button, so its last state is kept.
            input.SetMouse(pos, input.GetMouseButton());
            pointers_.MoveTo(PointerTracker::kMouse, pos);
            break;
    }
}

void WebInput::Touch(const EmscriptenTouchEvent& e, int event_type) {
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        // The list also holds fingers that did not change; without this check, lifting one finger
        // would lift them all.
        if (!t.isChanged) continue;
        const Vec2 pos = Pixels(t.targetX, t.targetY);
        // Clears the sign bit, so a negative identifier becomes non-negative: -1 gives 2147483647.
        const long id = t.identifier & 0x7FFFFFFF;
        if (event_type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            pointers_.Press(id, pos);
        } else if (event_type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            pointers_.MoveTo(id, pos);
        } else {
            // Reached for both touchend and touchcancel.
            pointers_.Lift(id, pos);
        }
    }
}

void WebInput::LoseFocus(Input& input) {
    input.Reset();
    // Pointers are held apart from Input, so resetting that alone would let EmitTouches() report
    // them again.
    pointers_.Clear();
}

}  // namespace tr
