#include "content/effect_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tr {

namespace {

constexpr int kSize = 32;

// A white texture whose alpha is `coverage` (0..1) at each texel centre, in -1..1 squared.
std::shared_ptr<Texture> Sprite(const std::function<float(float, float)>& coverage) {
    auto t = std::make_shared<Texture>(kSize, kSize);
    t->repeat = false;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            const float v = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            const float a = std::clamp(coverage(u, v), 0.0f, 1.0f);
            t->SetPixel(x, y, 255, 255, 255, static_cast<uint8_t>(a * 255 + 0.5f));
        }
    return t;
}

// How far inside the triangle (a, b, c) a point lies, scaled so that 1 is well inside.
float InsideTriangle(float u, float v, float ax, float ay, float bx, float by, float cx, float cy) {
    auto edge = [&](float x0, float y0, float x1, float y1) {
        const float nx = y1 - y0, ny = x0 - x1, len = std::hypot(nx, ny);
        return ((u - x0) * nx + (v - y0) * ny) / len;
    };
    const float d = std::min({edge(ax, ay, bx, by), edge(bx, by, cx, cy), edge(cx, cy, ax, ay)});
    return d * 12;  // a soft edge a texel or two wide
}

}  // namespace

std::shared_ptr<Texture> ShardTexture() {
    static const auto kTexture = Sprite([](float u, float v) {
        // A splinter, either winding taken as inside, brighter down its middle.
        const float inside =
            std::max(InsideTriangle(u, v, -0.8f, -0.9f, 0.9f, -0.3f, -0.2f, 0.95f),
                     InsideTriangle(u, v, -0.8f, -0.9f, -0.2f, 0.95f, 0.9f, -0.3f));
        return inside * (0.55f + 0.45f * (1 - std::abs(u)));
    });
    return kTexture;
}

std::shared_ptr<Texture> SparkleTexture() {
    static const auto kTexture = Sprite([](float u, float v) {
        const float r = std::hypot(u, v);
        // Four thin rays and a bright core.
        const float rays =
            std::max(1 - std::abs(u) * 9, 0.0f) + std::max(1 - std::abs(v) * 9, 0.0f);
        const float core = std::max(1 - r * 3.5f, 0.0f);
        return (rays * (1 - r) + core * 1.5f);
    });
    return kTexture;
}

std::shared_ptr<Texture> StreakTexture() {
    static const auto kTexture = Sprite([](float u, float v) {
        // A vertical line, fading at both ends.
        return std::max(1 - std::abs(u) * 5, 0.0f) * (1 - v * v);
    });
    return kTexture;
}

}  // namespace tr
