#pragma once
// A translucent colour over the whole 3D picture (the dim behind a paused or finished game),
// folded into the picture's own shading: each colour c the picture would show becomes
// c * keep + add. Blended as a layer, it costs a software rasteriser a read and a write in
// every screen pixel; folded, it costs nothing per pixel. Blending is linear, so what is
// blended into the veiled picture comes out as if veiled afterwards, provided alpha-blended
// sources are veiled like the picture and additive ones are only scaled.
#include "platform/math.h"

namespace tr::gl {

struct Veil {
    float keep = 1;  // 1 - the veil's alpha
    Vec3 add{0};     // the veil's colour times its alpha

    static Veil Of(const Vec4& colour) { return {1 - colour.w, Vec3(colour) * colour.w}; }
    bool on() const { return keep < 1; }
    Vec3 Apply(const Vec3& c) const { return c * keep + add; }
    Vec4 Apply(const Vec4& c) const { return Vec4(Apply(Vec3(c)), c.w); }
};

}  // namespace tr::gl
