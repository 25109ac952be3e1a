#pragma once
// The 2D screen layer: screens, panels, images and text drawn over the 3D picture.
//
// A screen is a tree of scene objects under an object carrying a UiCanvas. Objects of the
// tree that take part in the layout carry a UiRect; a UiImage and/or a UiText on the same
// object draws inside that rectangle (the image first). Drawing walks the tree depth first
// (a parent before its children, children in order), so later objects lie on top. Hiding an
// object (SetActive(false)) hides its subtree; an object without a UiRect passes its
// parent's rectangle on to its children. Canvases draw after every camera, in ascending
// `sortOrder`. The whole layer costs one draw call per run of widgets sharing a texture:
// solid shapes and text share the font atlas.
//
// Units. A canvas lays out in canvas units of a reference screen (`referenceSize`, 1080 x
// 1920, a portrait phone, by default) and scales them to the real screen. With the scale
// mode MatchWidthOrHeight, `match` = 0 makes the reference width fill the screen's width,
// 1 the reference height fill its height, and in between the two scales are blended
// logarithmically. With Fit the whole reference screen fits inside the real one (the
// smaller of the two scales): a portrait layout stays whole in a landscape window, centred
// nodes stay centred and nodes anchored to an edge keep to that edge. A canvas with a
// `landscapeReferenceSize` lays a screen wider than tall out on that reference instead, so a
// landscape screen is not drawn at a portrait phone's scale; nodes that must stand elsewhere
// there carry a UiLandscapePlacement (ui_landscape.h). Screen points are pixels from the
// bottom left, y up, as the input reports them.
//
// UiRect is the usual anchor model: anchorMin/anchorMax are fractions of the parent's
// rectangle. With equal anchors the rectangle is `size` large and its `pivot` (a fraction of
// its own size) sits at `anchoredPosition` from the anchor point. With stretched anchors the
// span between them grows by `size` (negative values inset it) and is then moved by
// `anchoredPosition`. `scale` then grows or shrinks the rectangle about its pivot (a
// button's pressed look); its children are laid out in the scaled rectangle.
//
// Buttons, sliders, focus and screens are in ui_widgets.h, ui_screen.h and
// ui_event_system.h.
//
// Game code finds where a widget is with UiLayout::Resolve (hit tests for buttons, the
// screen point of a HUD element) and measures text with Font::Default()->MeasureWidth.
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/font.h"
#include "platform/math.h"
#include "platform/mesh.h"
#include "platform/screen.h"

namespace tr {

enum class UiScaleMode { MatchWidthOrHeight, Fit };

class UiCanvas : public ComponentOf<UiCanvas> {
  public:
    Vec2 referenceSize{1080, 1920};     // canvas units
    Vec2 landscapeReferenceSize{0, 0};  // for screens wider than tall; zero: `referenceSize`
    UiScaleMode scaleMode = UiScaleMode::MatchWidthOrHeight;
    float match = 0.5f;  // MatchWidthOrHeight: 0 = match width, 1 = match height
    int sortOrder = 0;   // higher draws later (on top)

    // Whether `screen` is laid out on the landscape reference.
    bool Landscape(const Screen& screen) const {
        return landscapeReferenceSize.x > 0 && landscapeReferenceSize.y > 0 &&
               screen.width > screen.height;
    }
    // Screen pixels per canvas unit.
    float ScaleFor(const Screen& screen) const;
};

class UiRect : public ComponentOf<UiRect> {
  public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};  // fractions of the parent's rectangle
    Vec2 pivot{0.5f, 0.5f};                             // fraction of this rectangle
    Vec2 anchoredPosition{0, 0};                        // canvas units
    Vec2 size{100, 100};                                // canvas units (see above)
    Vec2 scale{1, 1};                                   // about the pivot

    // Helpers for the common placements.
    void Stretch() {
        anchorMin = Vec2(0), anchorMax = Vec2(1), size = Vec2(0), anchoredPosition = Vec2(0);
    }
    void Place(Vec2 anchor, Vec2 position, Vec2 sz) {
        anchorMin = anchorMax = pivot = anchor;
        anchoredPosition = position;
        size = sz;
    }
};

class UiImage : public ComponentOf<UiImage> {
  public:
    Vec4 color{1, 1, 1, 1};
    Vec4 tint{1, 1, 1, 1};             // multiplies `color`; set by a button's look
    std::shared_ptr<Texture> texture;  // null: a solid shape in `color`
    Vec2 uvMin{0, 0}, uvMax{1, 1};     // part of the texture shown
    float cornerRadius = 0;            // canvas units; rounds the corners of the shape
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

class UiText : public ComponentOf<UiText> {
  public:
    std::string text;     // UTF-8; '\n' starts a new line
    float fontSize = 40;  // canvas units from the top of the tallest letter to the lowest
    Vec4 color{1, 1, 1, 1};
    FontStyle style = FontStyle::Bold;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    Vec4 outlineColor{0, 0, 0, 0};  // alpha 0: no outline
    float outlineWidth = 0.08f;     // ems, at most about 0.12
};

// A rectangle in screen pixels.
struct ScreenRect {
    Vec2 min{0, 0}, max{0, 0};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

namespace UiLayout {
// The rectangle of `rect` inside its parent's screen rectangle, `scale` pixels per unit.
ScreenRect Child(const ScreenRect& parent, const UiRect& rect, float scale);
// Where `rect` lies on `screen` now: walks up to its canvas. With no canvas above it, the
// whole screen stands in for one at scale 1.
ScreenRect Resolve(const UiRect& rect, const Screen& screen);
// The screen point of the rectangle's pivot.
Vec2 PivotPoint(const UiRect& rect, const Screen& screen);
}  // namespace UiLayout

}  // namespace tr
