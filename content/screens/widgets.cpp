/*
 * Turns the shared colours, sizes and corner radii into calls on the toolkit's builders, so that a
 * screen passes little more than a name, a placement and a handler. Each function adds its node
 * under the given parent and returns a reference, through which the caller makes further changes
 * such as hiding it or keeping a Ref. Nothing is stored here between calls.
 */
#include "content/screens/widgets.h"

#include <algorithm>

#include "platform/game_object.h"

namespace tr::screens {

UiButton& IconButton(GameObject& parent, const std::string& name, const UiPlacement& at, Icon icon,
                     std::function<void()> on_click, Vec4 face) {
    UiButtonStyle style{.color = face, .cornerRadius = 40};
    UiButton& button = ui::Button(parent, name, at, "", std::move(on_click), style);
    // Sized from the shorter side, so the square symbol fits a wide or a tall face: 300 x 200
    // gives 132.
    const float side = std::min(at.size.x, at.size.y) * 0.66f;
    IconImage(button.gameObject(), "Icon", {.size = {side, side}}, icon, kWhite);
    return button;
}

UiButton& TextButton(GameObject& parent, const std::string& name, const UiPlacement& at,
                     std::string text, std::function<void()> on_click, Vec4 face,
                     Vec4 text_colour) {
    // Dark text on a light face needs no outline; light text gets the usual dark one.
    const bool dark_text = text_colour.x + text_colour.y + text_colour.z < 1.5f;
    UiButtonStyle style{.color = face,
                        .cornerRadius = 40,
                        .label = {.fontSize = kLabelSize,
                                  .color = text_colour,
                                  .outlineColor = dark_text ? Vec4(0) : Vec4(0, 0, 0, 0.85f)}};
    return ui::Button(parent, name, at, std::move(text), std::move(on_click), style);
}

GameObject& Card(GameObject& parent, const std::string& name, const UiPlacement& at, Vec4 colour) {
    return ui::Panel(parent, name, at, colour, 48).gameObject();
}

// Add it before the screen's other widgets, as drawing follows creation order and it would
// otherwise dim them.
UiImage& Backdrop(GameObject& parent, Vec4 colour) {
    UiImage& image = ui::StretchedNode(parent, "Backdrop").AddComponent<UiImage>();
    image.color = colour;
    return image;
}

UiText& Text(GameObject& parent, const std::string& name, const UiPlacement& at, std::string text,
             float size, Vec4 colour, TextAlign align) {
    // Brightness is the plain sum of red, green and blue, without alpha: kInk gives 0.23 and loses
    // the outline, kGold gives 2.06 and keeps it.
    const bool dark_text = colour.x + colour.y + colour.z < 1.5f;
    return ui::Label(parent, name, at, std::move(text),
                     {.fontSize = size,
                      .color = colour,
                      .align = align,
                      .outlineColor = dark_text ? Vec4(0) : Vec4(0, 0, 0, 0.85f),
                      .outlineWidth = 0.1f});
}

}  // namespace tr::screens
