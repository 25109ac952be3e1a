#include "content/tunnel_texture.h"

namespace tr {

std::shared_ptr<Texture> MakeTunnelTexture() {
    constexpr int kSize = 128;
    auto tex = std::make_shared<Texture>(kSize, kSize * 4);
    // Band colours from v = 0 upwards: ordinary, cross zone, unused, finish.
    const uint8_t bands[4][3] = {{70, 120, 200}, {220, 150, 40}, {120, 120, 120}, {230, 230, 230}};
    for (int y = 0; y < kSize * 4; ++y) {
        const int band = y / kSize;
        for (int x = 0; x < kSize; ++x) {
            const bool edge = x < 4 || x >= kSize - 4;  // a seam line between quads
            const float shade = edge ? 0.55f : 1.0f;
            tex->SetPixel(x, y, uint8_t(bands[band][0] * shade), uint8_t(bands[band][1] * shade),
                          uint8_t(bands[band][2] * shade));
        }
    }
    return tex;
}

}  // namespace tr
