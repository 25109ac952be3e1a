#pragma once
// Where the sun's shadow casters can darken anything: each caster's footprint in the shadow
// map, and, for a receiver, the pixels of a view that footprint's column along the light
// meets on the receiver's triangles. Only those pixels need the shadow map's lookups; the
// map holds far depth everywhere else, so a lookup there would come out lit anyway.
#include <vector>

#include "platform/math.h"

namespace tr::gl {

// A rectangle of a view's pixels (x to the right, y up, as GL's scissor), ends exclusive.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    int Area() const { return Empty() ? 0 : (x1 - x0) * (y1 - y0); }
    void Add(const PixelRect& r);  // grows to hold r too
};

class ShadowReach {
  public:
    static constexpr int kMaxTriangles = 8;  // of one receiver, when its triangles are given

    // A new map seen through `light_view_proj` (world -> the sun's clip space); no casters.
    void Begin(const Mat4& light_view_proj);
    void Clear() { footprints_.clear(); }
    // A caster's box in its own frame (center, extent) placed by `model`, widened by the
    // lookups' filter of a `map_size` map. Its outline in the map (its corners' convex
    // hull), turned with the caster, lies closer round it than any box in the map would.
    void AddCaster(const Mat4& model, const Vec3& center, const Vec3& extent, int map_size);
    bool UnderCaster(const Vec3& center, const Vec3& extent) const;
    // The pixels of a `width` x `height` view where shadows can fall on a receiver: anywhere
    // in its world box (center, extent), or, when its triangles are known (world corners,
    // `count` > 0), on them.
    PixelRect OnScreen(const Vec3& center, const Vec3& extent, const Vec3 (*triangles)[3],
                       int count, const Mat4& view_proj, int width, int height) const;

  private:
    // Where a caster lies in the map: its box, and the sides of the convex outline of its
    // corners (points p with dot(side.xy, p) >= side.z), both widened by the filter.
    struct Footprint {
        static constexpr int kMaxSides = 8;
        Vec4 box;  // min x, min y, max x, max y
        Vec3 sides[kMaxSides];
        int sideCount = 0;
    };
    Mat4 light_view_proj_{1}, light_inverse_{1};
    std::vector<Footprint> footprints_;
};

}  // namespace tr::gl
