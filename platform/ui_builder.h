#pragma once
// Builders for screen-layer nodes, so that a screen's layout reads as a list of widgets.
// Each adds a child object (live or template) under `parent` and returns its main
// component; styles are plain structs with defaults, filled with designated initialisers:
//
//     GameObject& menu = ui::ScreenNode(canvas, "MainMenu").gameObject();
//     ui::Label(menu, "Title", {.anchor = {0.5f, 0.8f}, .size = {1000, 200}}, "Title",
//               {.fontSize = 120});
//     UiButton& play = ui::Button(menu, "Play", {.anchor = {0.5f, 0.3f}, .size = {700, 180}},
//                                 "Play", [this] { PlayPressed(); });
//     menu.GetComponent<UiScreen>()->defaultButton = Ref<UiSelectable>(&play);
//
// A button's label is its child named "Text"; a slider's parts are its children "Fill" and
// "Handle". Sizes and positions are canvas units (ui_layer.h).
#include <functional>
#include <string>

#include "platform/font.h"
#include "platform/math.h"
#include "platform/ui_layer.h"
#include "platform/ui_screen.h"
#include "platform/ui_widgets.h"

namespace tr {

class GameObject;

// A node with equal anchors: `size` large, its pivot (by default at the anchor's own
// fraction, so {1, 1} pins the top-right corner) `position` away from the anchor point.
struct UiPlacement {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
    Vec2 pivot{-1, -1};  // negative: the anchor
};

struct UiLabelStyle {
    float fontSize = 56;
    Vec4 color{1, 1, 1, 1};
    FontStyle style = FontStyle::Bold;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    Vec4 outlineColor{0, 0, 0, 0.85f};
    float outlineWidth = 0.08f;
};

struct UiButtonStyle {
    Vec4 color{0.15f, 0.35f, 0.85f, 1};
    float cornerRadius = 36;
    UiLabelStyle label{};
};

struct UiSliderStyle {
    Vec4 trackColor{0.2f, 0.2f, 0.25f, 1};
    Vec4 fillColor{0.3f, 0.75f, 1, 1};
    Vec4 handleColor{1, 1, 1, 1};
    float trackHeight = 24;  // canvas units, centred in the slider's rectangle
    float handleSize = 72;
};

namespace ui {

// A node with only a rectangle (a group to place others in).
GameObject& Node(GameObject& parent, const std::string& name, const UiPlacement& at);
// A node stretched over its parent, `inset` units in from every side.
GameObject& StretchedNode(GameObject& parent, const std::string& name, float inset = 0);
// A stretched node that is a screen (ui_screen.h).
UiScreen& ScreenNode(GameObject& parent, const std::string& name);
// A solid or textured rectangle.
UiImage& Panel(GameObject& parent, const std::string& name, const UiPlacement& at, Vec4 color,
               float corner_radius = 0);
UiText& Label(GameObject& parent, const std::string& name, const UiPlacement& at, std::string text,
              const UiLabelStyle& style = {});
UiButton& Button(GameObject& parent, const std::string& name, const UiPlacement& at,
                 std::string text, std::function<void()> on_click, const UiButtonStyle& style = {});
UiSlider& Slider(GameObject& parent, const std::string& name, const UiPlacement& at,
                 float min_value, float max_value, std::function<void(float)> on_change,
                 const UiSliderStyle& style = {});
// Where `node` (built above) stands on a landscape screen instead (ui_landscape.h), and, for
// a label, its font size there (0: the same); it keeps what it was built with for a portrait
// one.
void Landscape(GameObject& node, const UiPlacement& at, float text_size = 0);
// The label of a button built above (its child "Text"), or null.
UiText* ButtonLabel(UiButton& button);

}  // namespace ui
}  // namespace tr
