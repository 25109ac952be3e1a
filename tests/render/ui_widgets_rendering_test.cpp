// Buttons and sliders as drawn: the pressed look darkens and shrinks the face, a slider
// fills up to its value.
#include <gtest/gtest.h>

#include "platform/ui_builder.h"
#include "platform/ui_event_system.h"
#include "tests/render/render_fixture.h"

namespace tr::test {
namespace {

class WidgetRendering : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        AddCamera();
        canvas_obj = &engine->scene().CreateObject("Canvas");
        canvas_obj->AddComponent<UiCanvas>().referenceSize = Vec2(kWidth, kHeight);
        canvas_obj->AddComponent<UiEventSystem>();
        menu = &ui::ScreenNode(*canvas_obj, "Menu").gameObject();
    }
    GameObject* canvas_obj = nullptr;
    GameObject* menu = nullptr;
};

TEST_F(WidgetRendering, APressedButtonIsDarkerAndSmaller) {
    // 120 x 80 around the centre: x 30..150, y 120..200.
    UiButton& b = ui::Button(*menu, "Play", {.size = {120, 80}}, "", [] {},
                             {.color = {0.2f, 0.6f, 1.0f, 1}, .cornerRadius = 0});
    const Picture normal = Render();
    EXPECT_TRUE(Near(normal.At(90, 160), Vec3(0.2f, 0.6f, 1.0f)));
    EXPECT_TRUE(Near(normal.At(32, 160), Vec3(0.2f, 0.6f, 1.0f)));

    Touch t;
    t.position = Vec2(90, 160);
    engine->input().BeginFrame();
    engine->input().AddTouch(t);
    engine->Tick(1.0f / 60.0f);
    Picture pressed;
    ASSERT_TRUE(front_end->renderer()->ReadPixels(pressed.rgba, pressed.width, pressed.height));
    EXPECT_TRUE(b.isPressed());
    // Tinted by 0.7; 0.94 of the width leaves 3.6 pixels at each side to the background.
    EXPECT_TRUE(Near(pressed.At(90, 160), Vec3(0.14f, 0.42f, 0.7f)));
    EXPECT_TRUE(Near(pressed.At(32, 160), Vec3(0, 0, 0)));
}

TEST_F(WidgetRendering, ASliderFillsUpToItsValue) {
    // The whole width at the bottom, the track 24 units high around y = 40.
    UiSlider& s = ui::Slider(
        *menu, "Quality", {.anchor = {0.5f, 0}, .position = {0, 0}, .size = {180, 80}}, 0, 4, {},
        {.trackColor = {0.5f, 0, 0, 1}, .fillColor = {0, 1, 0, 1}, .handleSize = 0});
    s.SetValueWithoutNotify(1);  // a quarter
    const Picture p = Render();
    EXPECT_TRUE(Near(p.At(30, 40), Vec3(0, 1, 0)));
    EXPECT_TRUE(Near(p.At(60, 40), Vec3(0.5f, 0, 0)));
    EXPECT_TRUE(Near(p.At(170, 40), Vec3(0.5f, 0, 0)));
    EXPECT_TRUE(Near(p.At(90, 70), Vec3(0, 0, 0)));  // above the track
}

}  // namespace
}  // namespace tr::test
