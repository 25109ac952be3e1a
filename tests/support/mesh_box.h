#pragma once
// Where the meshes under an object show on the screen: the box round their projected corners,
// as a camera sees them.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/mesh.h"
#include "platform/ui_layer.h"

namespace tr::test {

// The on-screen box of the active meshes under `obj` whose centres lie deeper than
// `min_depth` in front of `camera` (all of them by default); empty when none is in front.
inline std::optional<ScreenRect> MeshBox(const GameObject& obj, const Camera& camera,
                                         float min_depth = 0) {
    std::vector<MeshFilter*> filters;
    obj.GetComponentsInChildren(filters, false);
    std::optional<ScreenRect> box;
    for (const MeshFilter* f : filters) {
        if (!f->mesh || !f->gameObject().activeInHierarchy()) continue;
        const Transform& t = f->gameObject().transform();
        const Vec3 lo = f->mesh->boundsMin(), hi = f->mesh->boundsMax();
        if (min_depth > 0 &&
            camera.WorldToScreenPoint(t.TransformPoint((lo + hi) * 0.5f)).z <= min_depth)
            continue;
        for (int k = 0; k < 8; ++k) {
            const Vec3 corner((k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z);
            const Vec3 p = camera.WorldToScreenPoint(t.TransformPoint(corner));
            if (p.z <= camera.nearClip) continue;
            const Vec2 q(p.x, p.y);
            if (!box) box = ScreenRect{q, q};
            box->min = glm::min(box->min, q);
            box->max = glm::max(box->max, q);
        }
    }
    return box;
}

// "[x0..x1 x y0..y1]", for a failing test's message.
inline std::string Describe(const ScreenRect& r) {
    char line[96];
    std::snprintf(line, sizeof line, "[%.0f..%.0f x %.0f..%.0f]", double(r.min.x), double(r.max.x),
                  double(r.min.y), double(r.max.y));
    return line;
}

}  // namespace tr::test
