/*
 * Builds a texture's smaller levels in memory and hands each to GL as it is made. UploadMipChain
 * feeds each level back into NextMipLevel until both sides are 1, so a 4 x 2 picture gets levels
 * of 2 x 1 and 1 x 1. Level 0 is left to the caller.
 */
#include "platform/gles/mip_chain.h"

#include <algorithm>

#include "platform/gles/gl.h"

namespace tr::gl {
namespace {

// Clearing the lowest set bit leaves zero only for a power of two: 8 & 7 is 0, 6 & 5 is 4.
bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

unsigned Average(unsigned a, unsigned b) { return (a + b + 1) >> 1; }

}  // namespace

bool CanBuildMipChain(int width, int height) { return PowerOfTwo(width) && PowerOfTwo(height); }

std::vector<uint8_t> NextMipLevel(const std::vector<uint8_t>& rgba, int width, int height) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    // Parents are two apart on a side longer than 1; a side of 1 takes its one parent twice.
    const size_t step_x = width > 1 ? 2 : 1, step_y = height > 1 ? 2 : 1;
    // Byte offsets to the neighbouring parents, zero on a side of 1 so the reads stay inside the
    // buffer.
    const size_t right = (step_x - 1) * 4, below = (step_y - 1) * size_t(width) * 4;
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    uint8_t* to = out.data();
    for (size_t y = 0; y < size_t(h); ++y)
        for (size_t x = 0; x < size_t(w); ++x)
            for (size_t c = 0; c < 4; ++c) {
                const uint8_t* p = &rgba[(y * step_y * size_t(width) + x * step_x) * 4 + c];
                *to++ =
                    uint8_t(Average(Average(p[0], p[right]), Average(p[below], p[below + right])));
            }
    return out;
}

void UploadMipChain(const std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<uint8_t> level;
    const std::vector<uint8_t>* parent = &rgba;
    for (int i = 1; width > 1 || height > 1; ++i) {
        // The new level is complete before it replaces the old one, so `parent` may point at
        // `level`.
        level = NextMipLevel(*parent, width, height);
        parent = &level;
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
    }
}

}  // namespace tr::gl
