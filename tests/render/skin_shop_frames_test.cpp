// The skin shop drawn on three screen shapes: the shown skin (skin 2, green, for sale) stands
// whole on its pedestal where the buttons leave room, its green drawn above the buy button
// and none of it under the button. With TUNNEL_SHOP_SHOTS set, the pictures are written
// there as skin-shop-WxH.png (that is how the ones in docs/screenshots/ are made).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/archon.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui_layer.h"
#include "tests/render/game_frame_fixture.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

class SkinShopFrames : public OffscreenGame {};

// Skin 2's shirt, lit or in shade: green well above red and blue.
bool Shirt(const Vec3& c) { return c.y > 0.3f && c.y > c.x + 0.2f && c.y > c.z + 0.2f; }

TEST_F(SkinShopFrames, TheModelStandsAboveTheBuyButtonOnEveryShape) {
    const struct { int w, h; } sizes[] = {{720, 1280}, {1280, 720}, {1080, 2340}};
    for (const auto& s : sizes) {
        Close();
        Open(s.w, s.h, [](Engine& e) { e.store().SetInt("Rings", 1250); });
        if (!Ready()) return;
        Frames(30);
        UIController& ui = Archon::Instance().UIController();
        ui.ShowSkins(true);
        ui.NextSkin();
        ui.NextSkin();
        Frames(2);
        const Picture p = Draw();
        const std::string name = "skin-shop-" + std::to_string(s.w) + "x" + std::to_string(s.h);
        if (const char* dir = std::getenv("TUNNEL_SHOP_SHOTS")) {
            std::string error;
            EXPECT_TRUE(front_end->SaveScreenshot(std::string(dir) + "/" + name + ".png", error))
                << error;
        }
        const ScreenRect buy =
            UiLayout::Resolve(*ui.BuySkin->GetComponent<UiRect>(), engine->screen());
        const int above = p.Count(0, int(buy.max.y), s.w, s.h, Shirt);
        const int under =
            p.Count(int(buy.min.x), int(buy.min.y), int(buy.max.x), int(buy.max.y), Shirt);
        // The shirt is about a sixth of the model's height and half its width, and the model
        // fills most of the free height: some thousands of pixels on these screens.
        EXPECT_GT(above, s.w * s.h / 400) << name;
        EXPECT_EQ(under, 0) << name;
    }
}

}  // namespace
}  // namespace tr::test
