#pragma once
// A second placement for a screen-layer node, taken while its canvas lays a landscape screen
// out (UiCanvas::Landscape): a grid that is tall on a phone held upright can stand wide, a
// column of buttons can become a row, a line of words can be set smaller where the units are
// larger against the picture. The event system puts every node of its canvas in the
// placement for the screen's shape before it lays the canvas out, and again whenever the
// shape turns; what code writes to a placed node's UiRect in between lasts until then.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui_layer.h"

namespace tr {

class GameObject;

// The part of a UiRect that says where it stands (its scale is the controls' look).
struct UiRectPlace {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0}, size{100, 100};

    static UiRectPlace Of(const UiRect& rect);
    void PutOn(UiRect& rect) const;
};

class UiLandscapePlacement : public ComponentOf<UiLandscapePlacement> {
  public:
    UiRectPlace portrait, landscape;
    // The font size of a UiText on the node for each shape; 0 leaves it as it is.
    float portraitTextSize = 0, landscapeTextSize = 0;
};

// Puts every node under `root`, hidden ones too, in its placement for the shape.
void PlaceForShape(GameObject& root, bool landscape);

}  // namespace tr
