/*
 * Paints the button symbols from small geometric formulas and hands out images that each show one
 * of them. Draw turns a symbol and a point into a signed distance, built from a few primitives
 * joined by Union and carved by Cut; MakeAtlas samples it at each pixel centre and stores the
 * result as alpha over white. One texture is shared by all images, and its painting is put off
 * until it is needed or PaintIconsAhead asks a worker for it. An icon's enum value picks its cell
 * both when painting and when IconImage works out the texture coordinates, so the two must use the
 * same grid.
 */
#include "content/screens/icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace tr {
namespace {

constexpr int kCell = 128;  // pixels of one icon
constexpr int kColumns = 4;
// Rows up to a power of two, spare ones clear: the atlas's mip levels are then made on the
// CPU (mip_chain.h), sparing a software rasteriser the blit shader it compiles for them.
constexpr int PowerOfTwoAtLeast(int n) { return n <= 1 ? 1 : 2 * PowerOfTwoAtLeast((n + 1) / 2); }
// The first division rounds up to whole rows. With 23 icons, (23 + 3) / 4 gives 6 rows, which
// becomes 8, so the atlas is 512 by 1024 pixels.
constexpr int kRows = PowerOfTwoAtLeast((int(Icon::Count) + kColumns - 1) / kColumns);

// Signed distances in cell units: the cell spans -1..1 on both axes, y up; negative inside.
using Shape = std::function<float(Vec2)>;

float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }

// Outside, the positive parts of q give the straight or corner distance; inside, both parts are
// negative and the larger one is the distance to the nearest side. At the centre of a box with
// half size 0.5 by 0.5 the result is -0.5.
float Box(Vec2 p, Vec2 c, Vec2 half) {
    const Vec2 q = glm::abs(p - c) - half;
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f);
}

// A stroke from a to b, `w` thick on each side, with round ends.
float Segment(Vec2 p, Vec2 a, Vec2 b, float w) {
    const Vec2 pa = p - a, ba = b - a;
    // How far along the stroke the nearest point lies, 0 at a and 1 at b; the clamp is what rounds
    // the ends. The two ends must differ, or this divides by zero.
    const float h = Clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0, 1);
    return glm::length(pa - ba * h) - w;
}

// A convex polygon, its corners in either turning order.
template <size_t N>
float Polygon(Vec2 p, const std::array<Vec2, N>& v) {
    // Twice the signed area: positive for counter-clockwise corners. Its sign flips the edge
    // normals so that they point outward in either turning order.
    float area = 0;
    for (size_t i = 0; i < N; ++i) area += v[i].x * v[(i + 1) % N].y - v[(i + 1) % N].x * v[i].y;
    const float outward = area > 0 ? 1.0f : -1.0f;
    // Starts below any real distance so that the first edge replaces it. The largest distance to
    // an edge line wins, which is why the shape must be convex. Beyond a corner this is less than
    // the true distance, but the sign stays right.
    float d = -1e9f;
    for (size_t i = 0; i < N; ++i) {
        const Vec2 e = v[(i + 1) % N] - v[i];
        const Vec2 n = glm::normalize(Vec2(e.y, -e.x)) * outward;
        d = std::max(d, glm::dot(p - v[i], n));
    }
    return d;
}

// An arc of radius r, w thick on each side, from one angle to another (degrees,
// counter-clockwise from +x).
float Arc(Vec2 p, Vec2 c, float r, float w, float from_deg, float to_deg) {
    const Vec2 q = p - c;
    float a = std::atan2(q.y, q.x) * kRad2Deg;
    // atan2 gives -180 to 180, while a span may run past 180. For the span 100 to 400, a point at
    // 20 degrees becomes 380 and is inside; one at 60 becomes 420 and falls in the gap.
    if (a < from_deg) a += 360;
    if (a >= from_deg && a <= to_deg) return std::abs(glm::length(q) - r) - w;
    // Outside the span: the distance to the nearer end cap.
    const auto end = [&](float deg) {
        return c + Vec2(std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)) * r;
    };
    return std::min(glm::length(p - end(from_deg)), glm::length(p - end(to_deg))) - w;
}

float Union(float a, float b) { return std::min(a, b); }
// Keeps what is inside a and outside b. Unlike Union the order matters: anything joined after a
// cut is not carved by it.
float Cut(float a, float b) { return std::max(a, -b); }

float Speaker(Vec2 p) {
    return Union(
        Box(p, {-0.5f, 0}, {0.16f, 0.22f}),
        Polygon<4>(p, {{{-0.36f, -0.22f}, {0.02f, -0.55f}, {0.02f, 0.55f}, {-0.36f, 0.22f}}}));
}

float Note(Vec2 p) {
    float d = Union(Circle(p, {-0.38f, -0.5f}, 0.2f), Circle(p, {0.42f, -0.38f}, 0.2f));
    d = Union(d, Box(p, {-0.22f, 0.02f}, {0.05f, 0.52f}));
    d = Union(d, Box(p, {0.58f, 0.14f}, {0.05f, 0.52f}));
    // The slanted beam ends flush with the outer sides of the two stems, at -0.27 and 0.63, and
    // covers their tops.
    return Union(
        d, Polygon<4>(p, {{{-0.27f, 0.38f}, {0.63f, 0.52f}, {0.63f, 0.7f}, {-0.27f, 0.56f}}}));
}

float Gear(Vec2 p) {
    float d = Circle(p, {0, 0}, 0.5f);
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * kPi / 4;
        const Vec2 axis(std::cos(a), std::sin(a));
        // The point is turned into the tooth's own axes, so one upright box serves for all eight
        // teeth, 45 degrees apart. Each starts at 0.46 from the centre, inside the disc of 0.5, so
        // no gap shows.
        const Vec2 local(glm::dot(p, axis), glm::dot(p, Vec2(-axis.y, axis.x)));
        d = Union(d, Box(local, {0.62f, 0}, {0.16f, 0.13f}));
    }
    return Cut(d, Circle(p, {0, 0}, 0.2f));
}

// A landscape picture frame with the little runner standing in it at `at`, and a mark at the
// frame's bottom centre, where the steady camera keeps the runner.
float FramedRunner(Vec2 p, Vec2 at) {
    // Subtracting 0.1 grows the box and rounds its corners; the absolute value then keeps a band
    // 0.06 to each side of that edge. The frame reaches 0.8 across and 0.62 up from the centre.
    float d = std::abs(Box(p, {0, 0}, {0.64f, 0.46f}) - 0.1f) - 0.06f;
    d = Union(d, Polygon<3>(p, {{{-0.12f, -0.52f}, {0.12f, -0.52f}, {0, -0.4f}}}));
    const Vec2 l = p - at;
    d = Union(d, Circle(l, {0, 0.26f}, 0.13f));
    d = Union(d, Segment(l, {0, 0.08f}, {0, -0.1f}, 0.085f));
    d = Union(d, Segment(l, {0, -0.1f}, {-0.13f, -0.3f}, 0.065f));
    return Union(d, Segment(l, {0, -0.1f}, {0.13f, -0.3f}, 0.065f));
}

// The little runner standing at `at`, `scale` times the framed one's size.
float Figure(Vec2 p, Vec2 at, float scale) {
    // Dividing the point enlarges the figure; multiplying the result by scale brings the distance
    // back to cell units. Without that, edge smoothing and the ghost's line width would change
    // with the scale.
    const Vec2 l = (p - at) / scale;
    float d = Circle(l, {0, 0.26f}, 0.13f);
    d = Union(d, Segment(l, {0, 0.08f}, {0, -0.1f}, 0.085f));
    d = Union(d, Segment(l, {0, -0.1f}, {-0.13f, -0.3f}, 0.065f));
    return Union(d, Segment(l, {0, -0.1f}, {0.13f, -0.3f}, 0.065f)) * scale;
}

// The runner on the left and its ghost, an outline, on the right.
float RunnerAndGhost(Vec2 p) {
    // The absolute value turns the filled figure into a line along its edge, 0.08 units or about 5
    // pixels thick.
    return Union(Figure(p, {-0.36f, 0.02f}, 2.0f),
                 std::abs(Figure(p, {0.38f, 0.08f}, 2.0f)) - 0.04f);
}

// Every symbol must fit within -1..1, since pixels beyond its cell are not painted for it. A new
// enum value needs a case here, or its cell stays clear.
float Draw(Icon icon, Vec2 p) {
    switch (icon) {
        case Icon::Play:
            return Polygon<3>(p, {{{-0.42f, -0.62f}, {0.62f, 0}, {-0.42f, 0.62f}}});
        case Icon::Pause:
            return Union(Box(p, {-0.28f, 0}, {0.13f, 0.56f}), Box(p, {0.28f, 0}, {0.13f, 0.56f}));
        case Icon::Levels: {
            // A huge distance is the neutral start for Union. Each square is 0.18 from centre to
            // side with its rounding, leaving 0.06 between neighbours 0.42 apart.
            float d = 1e9f;
            for (int y = -1; y <= 1; ++y)
                for (int x = -1; x <= 1; ++x)
                    d = Union(d, Box(p, Vec2(x, y) * 0.42f, Vec2(0.15f)) - 0.03f);
            return d;
        }
        case Icon::Shop: {
            // A T-shirt.
            float d = Box(p, {0, -0.12f}, {0.34f, 0.5f});
            d = Union(d,
                      Polygon<4>(
                          p, {{{-0.34f, 0.38f}, {-0.34f, 0.05f}, {-0.72f, 0.16f}, {-0.6f, 0.5f}}}));
            d = Union(
                d, Polygon<4>(p, {{{0.34f, 0.05f}, {0.34f, 0.38f}, {0.6f, 0.5f}, {0.72f, 0.16f}}}));
            d = Union(d, Box(p, {0, 0.44f}, {0.36f, 0.06f}));
            // The neckline is carved last, so that it bites through both the body and the shoulder
            // strip.
            return Cut(d, Circle(p, {0, 0.52f}, 0.16f));
        }
        case Icon::Settings:
            return Gear(p);
        case Icon::Back:
            return Union(Segment(p, {0.6f, 0}, {-0.5f, 0}, 0.1f),
                         Union(Segment(p, {-0.55f, 0}, {-0.12f, 0.45f}, 0.1f),
                               Segment(p, {-0.55f, 0}, {-0.12f, -0.45f}, 0.1f)));
        case Icon::Next:
            return Union(Segment(p, {-0.22f, 0.55f}, {0.3f, 0}, 0.13f),
                         Segment(p, {0.3f, 0}, {-0.22f, -0.55f}, 0.13f));
        case Icon::Previous:
            return Union(Segment(p, {0.22f, 0.55f}, {-0.3f, 0}, 0.13f),
                         Segment(p, {-0.3f, 0}, {0.22f, -0.55f}, 0.13f));
        case Icon::Restart:
            // The arc leaves a gap from 40 to 100 degrees, and the arrowhead sits on its 100
            // degree end, pointing clockwise into the gap.
            return Union(Arc(p, {0, -0.05f}, 0.5f, 0.1f, 100, 400),
                         Polygon<3>(p, {{{-0.34f, 0.72f}, {-0.34f, 0.18f}, {0.08f, 0.46f}}}));
        case Icon::Jump:
            return Union(Union(Segment(p, {-0.5f, -0.1f}, {0, 0.42f}, 0.11f),
                               Segment(p, {0, 0.42f}, {0.5f, -0.1f}, 0.11f)),
                         Union(Segment(p, {-0.5f, -0.6f}, {0, -0.08f}, 0.11f),
                               Segment(p, {0, -0.08f}, {0.5f, -0.6f}, 0.11f)));
        case Icon::SoundOn:
            return Union(Speaker(p), Union(Arc(p, {0.05f, 0}, 0.3f, 0.06f, -45, 45),
                                           Arc(p, {0.05f, 0}, 0.56f, 0.06f, -45, 45)));
        case Icon::SoundOff:
            return Union(Speaker(p), Union(Segment(p, {0.25f, -0.28f}, {0.72f, 0.28f}, 0.08f),
                                           Segment(p, {0.25f, 0.28f}, {0.72f, -0.28f}, 0.08f)));
        case Icon::MusicOn:
            return Note(p);
        case Icon::MusicOff:
            // A wide stroke is cut away first and a thinner one laid in it, leaving a clear margin
            // of 0.09 on each side so the bar stands out from the note in the same colour.
            return Union(Cut(Note(p), Segment(p, {-0.75f, -0.75f}, {0.75f, 0.75f}, 0.16f)),
                         Segment(p, {-0.72f, -0.72f}, {0.72f, 0.72f}, 0.07f));
        case Icon::SteadyCameraOn:
            return FramedRunner(p, {0, -0.04f});
        case Icon::SteadyCameraOff:
            return FramedRunner(p, {0.36f, 0.06f});
        case Icon::GhostsOn:
            return RunnerAndGhost(p);
        case Icon::GhostsOff:
            return Union(
                Cut(RunnerAndGhost(p), Segment(p, {-0.75f, -0.75f}, {0.75f, 0.75f}, 0.16f)),
                Segment(p, {-0.72f, -0.72f}, {0.72f, 0.72f}, 0.07f));
        case Icon::Ring:
            return std::abs(Circle(p, {0, 0}, 0.5f)) - 0.16f;
        case Icon::Runner:
            // A little figure, as on the progress bar.
            return Union(Circle(p, {0.08f, 0.55f}, 0.2f),
                         Union(Segment(p, {0, 0.25f}, {-0.08f, -0.2f}, 0.13f),
                               Union(Segment(p, {-0.08f, -0.2f}, {-0.45f, -0.65f}, 0.1f),
                                     Segment(p, {-0.08f, -0.2f}, {0.35f, -0.62f}, 0.1f))));
        case Icon::Home: {
            // A house: a roof over a body with a door cut out.
            const float roof = Polygon<3>(p, {{{-0.7f, 0.05f}, {0, 0.68f}, {0.7f, 0.05f}}});
            const float body = Box(p, {0, -0.3f}, {0.46f, 0.36f});
            // The door reaches down to -0.68, just below the body's bottom at -0.66, so no sliver
            // is left under it.
            return Cut(Union(roof, body), Box(p, {0, -0.42f}, {0.14f, 0.26f}));
        }
        case Icon::Star: {
            // Five points: each point is a thin triangle from the centre.
            float d = Circle(p, {0, 0}, 0.28f);
            for (int k = 0; k < 5; ++k) {
                const float a = kPi / 2 + float(k) * 2 * kPi / 5;
                const Vec2 tip = Vec2(std::cos(a), std::sin(a)) * 0.72f;
                const Vec2 side = Vec2(-std::sin(a), std::cos(a)) * 0.26f;
                // The base runs through the centre, 0.26 to each side, and the disc of 0.28 covers
                // where the five bases meet.
                d = Union(d, Polygon<3>(p, {{tip, side, -side}}));
            }
            return d;
        }
        case Icon::Check:
            return Union(Segment(p, {-0.55f, 0.02f}, {-0.15f, -0.42f}, 0.13f),
                         Segment(p, {-0.15f, -0.42f}, {0.6f, 0.45f}, 0.13f));
        case Icon::Count:
            break;
    }
    // A full unit outside the shape, which paints as clear.
    return 1;
}

std::shared_ptr<Texture> MakeAtlas() {
    constexpr int kWidth = kCell * kColumns;
    auto atlas = Texture::PaintedLater(kWidth, kCell * kRows, [](std::vector<uint8_t>& px) {
        // Cells past the last icon stay clear, so nothing bleeds into their neighbours.
        for (size_t at = 0; at < px.size(); at += 4)
            px[at] = px[at + 1] = px[at + 2] = 255, px[at + 3] = 0;
        const float units_per_pixel = 2.0f / kCell;
        for (int i = 0; i < int(Icon::Count); ++i) {
            const int cx = (i % kColumns) * kCell, cy = (i / kColumns) * kCell;
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) {
                    // Samples at pixel centres; pixel row 0 of a cell is the symbol's bottom, as y
                    // points up.
                    const Vec2 p((x + 0.5f) * units_per_pixel - 1,
                                 (y + 0.5f) * units_per_pixel - 1);
                    const float d = Draw(Icon(i), p) / units_per_pixel;  // pixels
                    // Coverage fades over one pixel across the edge: a centre right on it gets
                    // 0.5, alpha 128, and one half a pixel or more outside gets 0.
                    const float cover = Clamp(0.5f - d, 0, 1);
                    const size_t at = (size_t(cy + y) * size_t(kWidth) + size_t(cx + x)) * 4;
                    // White even where clear, so that blending between neighbouring pixels does
                    // not darken a symbol's rim.
                    px[at] = px[at + 1] = px[at + 2] = 255;
                    px[at + 3] = uint8_t(std::lround(cover * 255));
                }
        }
    });
    atlas->repeat = false;
    return atlas;
}

}  // namespace

const std::shared_ptr<Texture>& IconAtlas() {
    // Made once, on the first call; later calls share the same texture.
    static const std::shared_ptr<Texture> atlas = MakeAtlas();
    return atlas;
}

void PaintIconsAhead(Engine& engine) {
    std::shared_ptr<Texture> atlas = IconAtlas();
    // The worker's function holds its own reference, so the texture outlives the painting. It
    // ignores the flag it is given, so the painting is not cut short.
    engine.StartWorker([atlas](const std::atomic<bool>&) { atlas->Ready(); });
}

UiImage& IconImage(GameObject& parent, const std::string& name, const UiPlacement& at, Icon icon,
                   Vec4 color) {
    UiImage& image = ui::Panel(parent, name, at, color);
    image.texture = IconAtlas();
    const int i = int(icon);
    const Vec2 cell{float(kColumns), float(kRows)};
    // Column and row as fractions of the atlas. Settings is 4, so column 0, row 1: from (0, 0.125)
    // to (0.25, 0.25).
    image.uvMin = Vec2(float(i % kColumns), float(i / kColumns)) / cell;
    image.uvMax = image.uvMin + Vec2(1) / cell;
    return image;
}

}  // namespace tr
