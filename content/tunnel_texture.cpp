#include "content/tunnel_texture.h"

#include <algorithm>
#include <cmath>

namespace tr {
namespace {

constexpr int kSize = 128;  // one band: x across a lane (about 16 units), y along it (125 units)
constexpr float kMiddle = kSize / 2.0f;

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// How far (0..1) a pixel is inside a line of half-width `w` centred on `at`, softened.
float Line(float p, float at, float w) {
    return std::clamp(1.0f - (std::abs(p - at) - w) / 1.5f, 0.0f, 1.0f);
}

// A lane with a lighter middle, as if its edges were bevelled.
Rgb Panel(Rgb base, int x) {
    const float across = std::abs((x + 0.5f) / kSize * 2 - 1);  // 0 in the middle, 1 at the edges
    return Mix(base, Scale(base, 0.55f), across * across);
}

// The lane's edges: a bright line a little in from each side, so that neighbouring lanes
// meet in a double line with a dark seam, the way road lanes are marked. Counting them is
// how the player reads how far round the tunnel the runner has gone.
Rgb Dividers(Rgb c, int x, Rgb line) {
    const float px = static_cast<float>(x);
    const float seam = std::max(Line(px, 0.0f, 0.5f), Line(px, kSize - 1.0f, 0.5f));
    c = Mix(c, {0.03f, 0.04f, 0.08f}, seam * 0.8f);
    const float edge = std::max(Line(px, 4.0f, 0.9f), Line(px, kSize - 5.0f, 0.9f));
    return Mix(c, line, edge);
}

// Chevrons down the middle of the lane pointing the way the runner goes, four a segment:
// they stream past at speed and show the lane's centre.
float Chevron(int x, int y) {
    const float off = std::abs(x + 0.5f - kMiddle);
    if (off > 22.0f) return 0.0f;
    // Stretched eight times along the track, a slope of 1:6 in pixels is about 45 degrees.
    const float along = std::fmod(static_cast<float>(y) + off / 6.0f + 32.0f, 32.0f);
    return std::clamp(1.0f - std::abs(along - 16.0f) / 2.0f, 0.0f, 1.0f) *
           std::clamp((22.0f - off) / 2.0f, 0.0f, 1.0f);
}

struct Lane {
    Rgb panel, line, chevron;
};

// Cobalt with cyan lines on ordinary levels; magenta with pink lines on bonus levels.
constexpr Lane kOrdinaryLane{{0.14f, 0.32f, 0.76f}, {0.35f, 0.95f, 1.0f}, {0.70f, 0.88f, 1.0f}};
constexpr Lane kBonusLane{{0.50f, 0.13f, 0.56f}, {1.0f, 0.55f, 0.92f}, {1.0f, 0.82f, 0.96f}};

Rgb Ordinary(const Lane& lane, int x, int y) {
    Rgb c = Panel(lane.panel, x);
    c = Mix(c, lane.chevron, Chevron(x, y) * 0.35f);
    return Dividers(c, x, lane.line);
}

Rgb CrossZone(int x, int y) {
    // Hazard stripes: y is stretched eight times along the track, so the slope is 1:8. Two
    // stripes to a lane, so that they run on unbroken into the next lane.
    // The amber a little wider than the black, so that even far off, where only the band's
    // average shows, the zone is lighter than the lanes.
    const bool amber = (x + y * 8) % 64 < 38;
    Rgb c = amber ? Rgb{0.98f, 0.72f, 0.10f} : Rgb{0.14f, 0.12f, 0.10f};
    c = Panel(c, x);
    return Dividers(c, x, {1.0f, 0.92f, 0.55f});
}

Rgb Unused(int x, int) { return Panel({0.45f, 0.45f, 0.48f}, x); }

Rgb Finish(int x, int y) {
    // Squares of about 8 x 8 world units: 64 pixels across, 8 along; gold lane lines.
    const bool white = ((x / 64) + (y / 8)) % 2 == 0;
    const Rgb c = white ? Rgb{0.95f, 0.95f, 0.95f} : Rgb{0.08f, 0.08f, 0.10f};
    return Dividers(c, x, {1.0f, 0.80f, 0.25f});
}

}  // namespace

std::shared_ptr<Texture> MakeTunnelTexture(TunnelStyle style) {
    const Lane& lane = style == TunnelStyle::Bonus ? kBonusLane : kOrdinaryLane;
    auto tex = std::make_shared<Texture>(kSize, kSize * 4);
    std::vector<uint8_t>& px = tex->mutablePixels();
    // The rows at each band's ends are the same dark joint in every band, so neighbouring
    // bands never bleed into each other when the texture is filtered; on the floor they mark
    // every segment's start.
    const Rgb joint{0.05f, 0.06f, 0.09f};
    for (int row = 0; row < kSize * 4; ++row) {
        const int band = row / kSize, y = row % kSize;
        for (int x = 0; x < kSize; ++x) {
            Rgb c;
            switch (band) {
                case 0:
                    c = Ordinary(lane, x, y);
                    break;
                case 1:
                    c = CrossZone(x, y);
                    break;
                case 2:
                    c = Unused(x, y);
                    break;
                default:
                    c = Finish(x, y);
                    break;
            }
            const float to_joint =
                std::max(Line(float(y), 0.0f, 2.0f), Line(float(y), kSize - 1.0f, 2.0f));
            c = Mix(c, joint, to_joint);
            const size_t i = (static_cast<size_t>(row) * kSize + x) * 4;
            px[i] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
            px[i + 1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
            px[i + 2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
            px[i + 3] = 255;
        }
    }
    return tex;
}

}  // namespace tr
