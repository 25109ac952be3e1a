#include "platform/gles/shadow_reach.h"

#include <algorithm>
#include <cmath>

#include "platform/gles/frame_contents.h"

namespace tr::gl {
namespace {

// The pixels a convex body (its corners and edges, world space) covers on screen: what lies
// behind the camera's near plane is cut off first.
class ScreenSpan {
  public:
    ScreenSpan(const Mat4& view_proj, int width, int height)
        : view_proj_(view_proj), width_(width), height_(height) {}
    template <size_t N, size_t M>
    void AddBody(const Vec3 (&corners)[N], const int (&edges)[M][2]) {
        Vec4 clip[N];
        for (size_t i = 0; i < N; ++i) {
            clip[i] = view_proj_ * Vec4(corners[i], 1);
            if (InFront(clip[i])) Add(clip[i]);
        }
        for (const auto& e : edges) AddEdge(clip[e[0]], clip[e[1]]);
    }
    // A convex polygon, its corners in order round it (at most kMaxCorners), cut to the
    // view's frustum first, so that what lies outside the view does not widen the span.
    static constexpr int kMaxCorners = 16;
    void AddPolygon(const Vec3* corners, int n) {
        Vec4 a[kMaxCorners + 5], b[kMaxCorners + 5];
        n = std::min(n, kMaxCorners);
        for (int i = 0; i < n; ++i) a[i] = view_proj_ * Vec4(corners[i], 1);
        // The planes w + x, w - x, w + y, w - y and w + z, each kept at or above zero.
        for (int plane = 0; plane < 5 && n > 0; ++plane) {
            const auto side = [plane](const Vec4& v) {
                const float along = plane < 2 ? v.x : plane < 4 ? v.y : v.z;
                return v.w + (plane % 2 == 0 || plane == 4 ? along : -along);
            };
            int m = 0;
            for (int i = 0; i < n; ++i) {
                const Vec4 &p = a[i], &q = a[(i + 1) % n];
                const float dp = side(p), dq = side(q);
                if (dp >= 0) b[m++] = p;
                if ((dp >= 0) != (dq >= 0)) b[m++] = p + (q - p) * (dp / (dp - dq));
            }
            n = m;
            std::copy(b, b + m, a);
        }
        for (int i = 0; i < n; ++i) Add(a[i]);
    }
    // A pixel's margin all round, for rounding; clipped to the view.
    PixelRect Rect() const {
        if (lo_.x > hi_.x) return {};
        const Vec2 top(float(width_) + 1, float(height_) + 1);
        const Vec2 lo = glm::clamp(lo_, Vec2(-1), top), hi = glm::clamp(hi_, Vec2(-1), top);
        PixelRect r;
        r.x0 = std::max(0, int(std::floor(lo.x)) - 1);
        r.y0 = std::max(0, int(std::floor(lo.y)) - 1);
        r.x1 = std::min(width_, int(std::ceil(hi.x)) + 1);
        r.y1 = std::min(height_, int(std::ceil(hi.y)) + 1);
        return r;
    }

  private:
    static bool InFront(const Vec4& clip) { return clip.z + clip.w >= 0 && clip.w > 0; }
    // Where an edge crosses the near plane.
    void AddEdge(const Vec4& a, const Vec4& b) {
        const float da = a.z + a.w, db = b.z + b.w;
        if ((da >= 0) != (db >= 0)) Add(a + (b - a) * (da / (da - db)));
    }
    void Add(const Vec4& clip) {
        if (clip.w <= 0) return;
        const float x = (clip.x / clip.w * 0.5f + 0.5f) * float(width_);
        const float y = (clip.y / clip.w * 0.5f + 0.5f) * float(height_);
        lo_ = glm::min(lo_, Vec2(x, y));
        hi_ = glm::max(hi_, Vec2(x, y));
    }
    Mat4 view_proj_;
    int width_, height_;
    Vec2 lo_{1e30f}, hi_{-1e30f};
};

// Room for a triangle cut by a column's four planes and a caster's outline (at most
// eight sides): each cut adds at most one corner.
constexpr int kMaxCut = 3 + 4 + 8 + 1;

// A box's corners as (x, y, z) bits: 0 (x0 y0 z0) to 7 (x1 y1 z1), and its twelve edges.
constexpr int kBoxEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                  {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
// Cuts a convex polygon (the sun's clip space) to the side of a line where
// dot(side.xy, p.xy) >= side.z. Returns the corners.
int CutPolygon(const Vec3* in, int n, const Vec3& side, Vec3* out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vec3 &a = in[i], &b = in[(i + 1) % n];
        const float da = glm::dot(Vec2(side), Vec2(a)) - side.z;
        const float db = glm::dot(Vec2(side), Vec2(b)) - side.z;
        if (da >= 0) out[m++] = a;
        if ((da >= 0) != (db >= 0)) out[m++] = a + (b - a) * (da / (da - db));
    }
    return m;
}

// The convex hull of `n` points, anticlockwise, into `out` (room for 2n); returns its size.
int ConvexHull(Vec2* points, int n, Vec2* out) {
    std::sort(points, points + n,
              [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](const Vec2& o, const Vec2& a, const Vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && turn(out[k - 2], out[k - 1], points[i]) <= 0) --k;
        out[k++] = points[i];
    }
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && turn(out[k - 2], out[k - 1], points[i]) <= 0) --k;
        out[k++] = points[i];
    }
    return std::max(0, k - 1);  // the last point repeats the first
}

}  // namespace

void PixelRect::Add(const PixelRect& r) {
    if (r.Empty()) return;
    if (Empty()) {
        *this = r;
        return;
    }
    x0 = std::min(x0, r.x0);
    y0 = std::min(y0, r.y0);
    x1 = std::max(x1, r.x1);
    y1 = std::max(y1, r.y1);
}

void ShadowReach::Begin(const Mat4& light_view_proj) {
    light_view_proj_ = light_view_proj;
    light_inverse_ = glm::inverse(light_view_proj);
    footprints_.clear();
}

void ShadowReach::AddCaster(const Mat4& model, const Vec3& center, const Vec3& extent,
                            int map_size) {
    Vec3 c, e;
    const Mat4 to_map = light_view_proj_ * model;
    TransformBox(to_map, center, extent, c, e);
    // Two texels: a lookup's filter reaches one texel round it, also along a diagonal.
    const float margin = 4.0f / float(map_size);
    Footprint f;
    f.box = Vec4(c.x - e.x - margin, c.y - e.y - margin, c.x + e.x + margin, c.y + e.y + margin);
    Vec2 corners[8];
    for (int k = 0; k < 8; ++k) {
        const Vec3 local = center + Vec3(k & 1 ? extent.x : -extent.x, k & 2 ? extent.y : -extent.y,
                                         k & 4 ? extent.z : -extent.z);
        corners[k] = Vec2(to_map * Vec4(local, 1));
    }
    Vec2 hull[16];
    const int n = ConvexHull(corners, 8, hull);
    // Each side, pushed out by the margin: what lies inside (to its left, as the hull runs
    // anticlockwise) keeps dot(normal, p) >= offset.
    for (int i = 0; i < n && n >= 3; ++i) {
        const Vec2 a = hull[i], b = hull[(i + 1) % n];
        const Vec2 d = b - a;
        const float length = glm::length(d);
        if (length <= 0) continue;
        const Vec2 normal = Vec2(-d.y, d.x) / length;
        f.sides[f.sideCount++] = Vec3(normal, glm::dot(normal, a) - margin);
    }
    footprints_.push_back(f);
}

bool ShadowReach::UnderCaster(const Vec3& center, const Vec3& extent) const {
    Vec3 c, e;
    TransformBox(light_view_proj_, center, extent, c, e);
    for (const Footprint& footprint : footprints_) {
        const Vec4& f = footprint.box;
        if (c.x + e.x >= f.x && c.x - e.x <= f.z && c.y + e.y >= f.y && c.y - e.y <= f.w)
            return true;
    }
    return false;
}

PixelRect ShadowReach::OnScreen(const Vec3& center, const Vec3& extent, const Vec3 (*triangles)[3],
                                int count, const Mat4& view_proj, int width, int height) const {
    Vec3 c, e;
    TransformBox(light_view_proj_, center, extent, c, e);
    // The triangles in the sun's clip space.
    Vec3 lit[kMaxTriangles][3];
    count = std::min(count, kMaxTriangles);
    for (int k = 0; k < count; ++k)
        for (int j = 0; j < 3; ++j) lit[k][j] = Vec3(light_view_proj_ * Vec4(triangles[k][j], 1));
    PixelRect all;
    for (const Footprint& footprint : footprints_) {
        const Vec4& f = footprint.box;
        // The footprint's column through the receiver's box.
        const float x0 = std::max(f.x, c.x - e.x), x1 = std::min(f.z, c.x + e.x);
        const float y0 = std::max(f.y, c.y - e.y), y1 = std::min(f.w, c.y + e.y);
        if (x0 > x1 || y0 > y1) continue;
        if (count == 0) {
            Vec3 box[8];
            for (int k = 0; k < 8; ++k)
                box[k] = Vec3(light_inverse_ * Vec4(k & 1 ? x1 : x0, k & 2 ? y1 : y0,
                                                    k & 4 ? c.z + e.z : c.z - e.z, 1));
            ScreenSpan column(view_proj, width, height);
            column.AddBody(box, kBoxEdges);
            all.Add(column.Rect());
            continue;
        }
        // What of each triangle lies in the column of the caster's outline: a convex polygon.
        // The column's own sides first, as lines like the outline's.
        const Vec3 column_sides[4] = {{1, 0, x0}, {-1, 0, -x1}, {0, 1, y0}, {0, -1, -y1}};
        ScreenSpan on_triangles(view_proj, width, height);
        for (int k = 0; k < count; ++k) {
            Vec3 a[kMaxCut], b[kMaxCut];
            std::copy(lit[k], lit[k] + 3, b);
            int n = 3;
            for (int i = 0; i < 4 + footprint.sideCount && n > 0; ++i) {
                n = CutPolygon(b, n, i < 4 ? column_sides[i] : footprint.sides[i - 4], a);
                std::copy(a, a + n, b);
            }
            for (int i = 0; i < n; ++i) a[i] = Vec3(light_inverse_ * Vec4(b[i], 1));
            if (n > 0) on_triangles.AddPolygon(a, n);
        }
        all.Add(on_triangles.Rect());
    }
    return all;
}

}  // namespace tr::gl
