// A lost GL context and its return: the renderer forgets every GL object it held, draws
// nothing meanwhile, and once the context is back builds everything again from what the
// game holds (meshes, textures, the font atlas, the render targets), so the same frame looks
// exactly as before.
#include <gtest/gtest.h>

#include "platform/gles/gles_renderer.h"
#include "tests/render/game_frame_fixture.h"

namespace tr::test {
namespace {

TEST_F(GameFrame, ARestoredContextDrawsTheSameFrameFromScratch) {
    if (!Ready()) return;
    Frames(120);
    const Picture before = Draw();
    GlesRenderer& renderer = *front_end->renderer();

    renderer.LoseContext();
    renderer.Render(engine->scene());  // lost: nothing is drawn, nothing breaks
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_FALSE(renderer.ReadPixels(rgba, w, h));

    std::string error;
    ASSERT_TRUE(renderer.RestoreContext(error)) << error;
    const Picture after = Draw();
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    EXPECT_TRUE(after.rgba == before.rgba) << "the frame drawn again differs";
    // Everything went up again: the meshes and textures of one frame, the font atlas among them.
    EXPECT_GT(renderer.stats().meshUploads, 5);
    EXPECT_GT(renderer.stats().textureUploads, 2);
}

}  // namespace
}  // namespace tr::test
