/*
 * Computes the canvas scale and the screen rectangles of UiRects. Child is where anchors, size and
 * pivot become pixels; Resolve repeats it from the canvas down to one node, and PivotPoint builds
 * on Resolve.
 */
#include "platform/ui_layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/game_object.h"

namespace tr {

float UiCanvas::ScaleFor(const Screen& screen) const {
    const Vec2 reference = Landscape(screen) ? landscapeReferenceSize : referenceSize;
    if (reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float sw = float(screen.width) / reference.x;
    const float sh = float(screen.height) / reference.y;
    if (scaleMode == UiScaleMode::Fit) return std::min(sw, sh);
    const float m = Clamp(match, 0.0f, 1.0f);
    // Blends the ratios as powers of two, so opposite ones cancel: 2 and 0.5 at a match of 0.5
    // give 1, where a plain average would give 1.25.
    return std::exp2(std::log2(sw) * (1 - m) + std::log2(sh) * m);
}

namespace UiLayout {

ScreenRect Child(const ScreenRect& parent, const UiRect& rect, float scale) {
    const Vec2 psize = parent.size();
    const Vec2 a0 = parent.min + psize * rect.anchorMin;
    const Vec2 a1 = parent.min + psize * rect.anchorMax;
    const Vec2 size = ((a1 - a0) + rect.size * scale) * rect.scale;
    // The pivot's position: the anchors' reference point (between them, by the pivot) moved.
    const Vec2 ref = a0 + (a1 - a0) * rect.pivot;
    const Vec2 pivot_point = ref + rect.anchoredPosition * scale;
    ScreenRect r;
    // Along one axis, a parent from 0 to 400 with anchors and pivot 0.5, size 100, position 10,
    // canvas scale 2 and rect.scale 1 gives size 200, a pivot point at 220, and a span from 120 to
    // 320.
    r.min = pivot_point - size * rect.pivot;
    r.max = r.min + size;
    return r;
}

ScreenRect Resolve(const UiRect& rect, const Screen& screen) {
    std::vector<const UiRect*> chain;
    float scale = 1.0f;
    for (const GameObject* obj = &rect.gameObject(); obj; obj = obj->transform().parent()) {
        if (const UiRect* r = obj->GetComponent<UiRect>()) chain.push_back(r);
        if (const UiCanvas* c = obj->GetComponent<UiCanvas>()) {
            scale = c->ScaleFor(screen);
            break;
        }
    }
    ScreenRect r{Vec2(0), Vec2(float(screen.width), float(screen.height))};
    // The chain was collected from the node upwards, so it is applied in reverse, each rectangle
    // becoming the parent of the next.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // A UiRect on the canvas object itself would only restate the screen.
        if ((*it)->gameObject().GetComponent<UiCanvas>()) continue;
        r = Child(r, **it, scale);
    }
    return r;
}

Vec2 PivotPoint(const UiRect& rect, const Screen& screen) {
    const ScreenRect r = Resolve(rect, screen);
    return r.min + r.size() * rect.pivot;
}

}  // namespace UiLayout
}  // namespace tr
