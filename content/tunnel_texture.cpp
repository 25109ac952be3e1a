#include "content/tunnel_texture.h"

#include <algorithm>
#include <cmath>

namespace tr {
namespace {

constexpr int kSize = 128;  // one band: x across a quad (about 16 units), y along it (125 units)

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// How far (0..1) a pixel is inside a line of half-width `w` centred on `at`, softened.
float Line(float p, float at, float w) {
    return std::clamp(1.0f - (std::abs(p - at) - w) / 1.5f, 0.0f, 1.0f);
}

// A panel with a lighter middle, as if its edges were bevelled.
Rgb Panel(Rgb base, int x) {
    const float across = std::abs((x + 0.5f) / kSize * 2 - 1);  // 0 in the middle, 1 at the edges
    return Mix(base, {base.r * 0.6f, base.g * 0.6f, base.b * 0.6f}, across * across);
}

Rgb Ordinary(int x, int y) {
    Rgb c = Panel({0.16f, 0.36f, 0.78f}, x);
    // Glowing lines along the track on the panel edges, and a cross line half-way.
    const float edge = std::max(Line(float(x), 4.0f, 1.0f), Line(float(x), kSize - 5.0f, 1.0f));
    c = Mix(c, {0.35f, 0.95f, 1.0f}, edge);
    c = Mix(c, {0.30f, 0.55f, 0.95f}, Line(float(y), kSize / 2.0f, 0.5f) * 0.8f);
    // Short dashes in the middle of the panel that stream past at speed.
    if (std::abs(x - kSize / 2) < 3 && (y / 8) % 4 == 1) c = Mix(c, {0.85f, 0.95f, 1.0f}, 0.7f);
    return c;
}

Rgb CrossZone(int x, int y) {
    // Hazard stripes: y is stretched eight times along the track, so the slope is 1:8.
    const int stripe = ((x + y * 8) / 40) % 2;
    Rgb c = stripe ? Rgb{0.98f, 0.72f, 0.10f} : Rgb{0.14f, 0.12f, 0.10f};
    c = Panel(c, x);
    const float edge = std::max(Line(float(x), 4.0f, 1.0f), Line(float(x), kSize - 5.0f, 1.0f));
    return Mix(c, {1.0f, 0.9f, 0.5f}, edge);
}

Rgb Unused(int x, int) { return Panel({0.45f, 0.45f, 0.48f}, x); }

Rgb Finish(int x, int y) {
    // Squares of about 8 x 8 world units: 64 pixels across, 8 along.
    const bool white = ((x / 64) + (y / 8)) % 2 == 0;
    return white ? Rgb{0.95f, 0.95f, 0.95f} : Rgb{0.08f, 0.08f, 0.10f};
}

}  // namespace

std::shared_ptr<Texture> MakeTunnelTexture() {
    auto tex = std::make_shared<Texture>(kSize, kSize * 4);
    std::vector<uint8_t>& px = tex->mutablePixels();
    // The rows at each band's ends are the same dark joint in every band, so neighbouring
    // bands never bleed into each other when the texture is filtered.
    const Rgb joint{0.05f, 0.06f, 0.09f};
    for (int row = 0; row < kSize * 4; ++row) {
        const int band = row / kSize, y = row % kSize;
        for (int x = 0; x < kSize; ++x) {
            Rgb c;
            switch (band) {
                case 0:
                    c = Ordinary(x, y);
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
