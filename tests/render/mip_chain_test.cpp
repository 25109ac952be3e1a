// The mip levels made on the CPU: worked by hand for a few texels, and texel for texel the
// levels the driver's glGenerateMipmap makes from the same picture.
#include "platform/gles/mip_chain.h"

#include <random>

#include "platform/gles/driver_allocations.h"
#include "platform/gles/gl.h"
#include "tests/render/render_fixture.h"

namespace tr::test {
namespace {

// One channel's value in every channel of each texel: the four channels are averaged alike.
std::vector<uint8_t> Grey(std::initializer_list<int> values) {
    std::vector<uint8_t> rgba;
    for (int v : values) rgba.insert(rgba.end(), 4, uint8_t(v));
    return rgba;
}

TEST(MipChain, EachRowPairIsAveragedThenTheRowsRoundingHalvesUp) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<uint8_t> level, next;
    };
    const Case cases[] = {
        // Rows (0 + 1) / 2 -> 1 and (2 + 4) / 2 -> 3, then (1 + 3) / 2 -> 2.
        {"2 x 2", 2, 2, Grey({0, 1, 2, 4}), Grey({2})},
        // Both rows give 1 (half up), so 1, where the plain mean of 0.5 would round to 0 or 1.
        {"halves up twice", 2, 2, Grey({0, 1, 0, 1}), Grey({1})},
        {"all alike", 2, 2, Grey({200, 200, 200, 200}), Grey({200})},
        // A row of four: pairs (10, 20) -> 15 and (30, 41) -> 36; a side of 1 stays 1.
        {"4 x 1", 4, 1, Grey({10, 20, 30, 41}), Grey({15, 36})},
        // A column of two: 7 and 8 -> 8.
        {"1 x 2", 1, 2, Grey({7, 8}), Grey({8})},
        // 4 x 2: the left 2 x 2 block (1, 2 over 3, 4) -> rows 2 and 4 -> 3; the right one
        // (5, 6 over 7, 9) -> rows 6 and 8 -> 7.
        {"4 x 2", 4, 2, Grey({1, 2, 5, 6, 3, 4, 7, 9}), Grey({3, 7})},
    };
    for (const Case& c : cases) EXPECT_EQ(gl::NextMipLevel(c.level, c.w, c.h), c.next) << c.what;

    // The channels stay apart.
    const std::vector<uint8_t> two = {0, 10, 100, 255, 2, 30, 100, 255};
    EXPECT_EQ(gl::NextMipLevel(two, 2, 1), (std::vector<uint8_t>{1, 20, 100, 255}));
}

TEST(MipChain, OnlySidesThatArePowersOfTwo) {
    EXPECT_TRUE(gl::CanBuildMipChain(1, 1));
    EXPECT_TRUE(gl::CanBuildMipChain(128, 512));
    EXPECT_FALSE(gl::CanBuildMipChain(96, 64));
    EXPECT_FALSE(gl::CanBuildMipChain(64, 3));
    EXPECT_FALSE(gl::CanBuildMipChain(0, 4));
}

class MipChainOnTheDriver : public RenderTest {
  protected:
    // Every level of `texture` below level 0, read back through a framebuffer.
    static std::vector<std::vector<uint8_t>> Levels(GLuint texture, int w, int h) {
        std::vector<std::vector<uint8_t>> levels;
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        for (int level = 1; w > 1 || h > 1; ++level) {
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture,
                                   level);
            EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
            std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
            glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            levels.push_back(std::move(rgba));
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo);
        return levels;
    }
    static GLuint Upload(const std::vector<uint8_t>& rgba, int w, int h) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return texture;
    }
};

TEST_F(MipChainOnTheDriver, EveryLevelIsTheOneGlGenerateMipmapMakes) {
    gl::DriverAllocations driver;
    struct Size {
        int w, h;
    };
    // Square, wide, tall, a single column, and the tunnel texture's size.
    const Size sizes[] = {{2, 2}, {8, 8}, {16, 4}, {4, 32}, {1, 8}, {128, 512}};
    std::mt19937 rng(25);
    for (const Size s : sizes) {
        std::vector<uint8_t> rgba(size_t(s.w) * size_t(s.h) * 4);
        for (uint8_t& v : rgba) v = uint8_t(rng());
        const GLuint driver_made = Upload(rgba, s.w, s.h);
        glGenerateMipmap(GL_TEXTURE_2D);
        const GLuint ours = Upload(rgba, s.w, s.h);
        gl::UploadMipChain(rgba, s.w, s.h);
        const auto expected = Levels(driver_made, s.w, s.h);
        const auto got = Levels(ours, s.w, s.h);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t level = 0; level < got.size(); ++level)
            EXPECT_TRUE(got[level] == expected[level])
                << s.w << " x " << s.h << ", level " << level + 1;
        glDeleteTextures(1, &driver_made);
        glDeleteTextures(1, &ours);
        EXPECT_EQ(gl::TakeErrors(), "");
    }
}

}  // namespace
}  // namespace tr::test
