// Where the screen layer's rectangles land on screens of different sizes.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui_layer.h"

namespace tr {
namespace {

TEST(UiLayout, AnchorsPivotsAndSizesPlaceRectanglesInPixels) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& canvas_obj = scene.CreateObject("Canvas");
    UiCanvas& canvas = canvas_obj.AddComponent<UiCanvas>();
    canvas.referenceSize = Vec2(720, 1280);
    canvas.match = 0;  // width decides: a 1440-wide screen doubles every size
    GameObject& panel = scene.CreateObject("Panel", &canvas_obj);
    UiRect& parent = panel.AddComponent<UiRect>();
    parent.Place(Vec2(0.5f), Vec2(0), Vec2(400, 200));
    GameObject& child = scene.CreateObject("Child", &panel);
    UiRect& r = child.AddComponent<UiRect>();
    const Screen screen{1440, 2560, 1};

    const struct {
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec2 min, max;  // expected, pixels
    } cases[] = {
        // Centred in the parent (which spans 320..1120 x 1080..1480 on this screen).
        {Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(100, 50), Vec2(620, 1230),
         Vec2(820, 1330)},
        // Pinned to the parent's top-right corner by its own top-right corner, moved in.
        {Vec2(1), Vec2(1), Vec2(1), Vec2(-10, -10), Vec2(100, 50), Vec2(900, 1360),
         Vec2(1100, 1460)},
        // Stretched over the parent with a 20-unit inset on every side.
        {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(-40, -40), Vec2(360, 1120), Vec2(1080, 1440)},
        // Stretched along x only, 30 units tall at the bottom.
        {Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 0), Vec2(0), Vec2(0, 30), Vec2(320, 1080),
         Vec2(1120, 1140)},
    };
    for (const auto& c : cases) {
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.size = c.size;
        const ScreenRect got = UiLayout::Resolve(r, screen);
        EXPECT_NEAR(got.min.x, c.min.x, 0.01f);
        EXPECT_NEAR(got.min.y, c.min.y, 0.01f);
        EXPECT_NEAR(got.max.x, c.max.x, 0.01f);
        EXPECT_NEAR(got.max.y, c.max.y, 0.01f);
    }
    EXPECT_EQ(UiLayout::PivotPoint(parent, screen), Vec2(720, 1280));
    EXPECT_TRUE(UiLayout::Resolve(parent, screen).Contains(Vec2(720, 1280)));
    EXPECT_FALSE(UiLayout::Resolve(parent, screen).Contains(Vec2(300, 1280)));
}

TEST(UiLayout, CanvasScaleBlendsWidthAndHeight) {
    UiCanvas canvas;
    canvas.referenceSize = Vec2(720, 1280);
    const Screen wide{1440, 1280, 1};  // twice the width, the same height
    canvas.match = 0;
    EXPECT_FLOAT_EQ(canvas.ScaleFor(wide), 2.0f);
    canvas.match = 1;
    EXPECT_FLOAT_EQ(canvas.ScaleFor(wide), 1.0f);
    canvas.match = 0.5f;
    EXPECT_NEAR(canvas.ScaleFor(wide), std::sqrt(2.0f), 1e-5f);
}

}  // namespace
}  // namespace tr
