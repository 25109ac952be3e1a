/*
 * Assembles screen-layer widgets out of child objects and components. The builders layer on each
 * other: Button starts from Panel, Panel and Label start from Node, and Node uses PlaceRect to
 * turn a UiPlacement into a rectangle. The references they return point into the tree under the
 * given parent. Landscape belongs after the others, since it records the node's current rectangle
 * as the portrait one.
 */
#include "platform/ui_builder.h"

#include "platform/game_object.h"
#include "platform/ui_landscape.h"

namespace tr::ui {
namespace {

// One negative pivot component is enough to replace both with the anchor: anchor {1, 1} with pivot
// {-1, 0} gives pivot {1, 1}.
void PlaceRect(UiRect& r, const UiPlacement& at) {
    r.anchorMin = r.anchorMax = at.anchor;
    r.pivot = at.pivot.x < 0 || at.pivot.y < 0 ? at.anchor : at.pivot;
    r.anchoredPosition = at.position;
    r.size = at.size;
}

void Style(UiText& t, std::string text, const UiLabelStyle& s) {
    t.text = std::move(text);
    t.fontSize = s.fontSize;
    t.color = s.color;
    t.style = s.style;
    t.align = s.align;
    t.valign = s.valign;
    t.outlineColor = s.outlineColor;
    t.outlineWidth = s.outlineWidth;
}

}  // namespace

GameObject& Node(GameObject& parent, const std::string& name, const UiPlacement& at) {
    GameObject& obj = parent.AddChild(name);
    PlaceRect(obj.AddComponent<UiRect>(), at);
    return obj;
}

GameObject& StretchedNode(GameObject& parent, const std::string& name, float inset) {
    GameObject& obj = parent.AddChild(name);
    UiRect& r = obj.AddComponent<UiRect>();
    r.Stretch();
    // Size is added to the span between the anchors, so a negative one shrinks the node: an inset
    // of 10 gives -20, leaving 380 of a 400-unit parent.
    r.size = Vec2(-2 * inset);
    return obj;
}

UiScreen& ScreenNode(GameObject& parent, const std::string& name) {
    return StretchedNode(parent, name).AddComponent<UiScreen>();
}

UiImage& Panel(GameObject& parent, const std::string& name, const UiPlacement& at, Vec4 color,
               float corner_radius) {
    UiImage& image = Node(parent, name, at).AddComponent<UiImage>();
    image.color = color;
    image.cornerRadius = corner_radius;
    return image;
}

UiText& Label(GameObject& parent, const std::string& name, const UiPlacement& at, std::string text,
              const UiLabelStyle& style) {
    UiText& label = Node(parent, name, at).AddComponent<UiText>();
    Style(label, std::move(text), style);
    return label;
}

UiButton& Button(GameObject& parent, const std::string& name, const UiPlacement& at,
                 std::string text, std::function<void()> on_click, const UiButtonStyle& style) {
    UiImage& face = Panel(parent, name, at, style.color, style.cornerRadius);
    GameObject& obj = face.gameObject();
    // The child must keep the name "Text", because ButtonLabel finds it by that name.
    Style(StretchedNode(obj, "Text").AddComponent<UiText>(), std::move(text), style.label);
    UiButton& button = obj.AddComponent<UiButton>();
    button.onClick = std::move(on_click);
    return button;
}

UiSlider& Slider(GameObject& parent, const std::string& name, const UiPlacement& at,
                 float min_value, float max_value, std::function<void(float)> on_change,
                 const UiSliderStyle& style) {
    GameObject& obj = Node(parent, name, at);
    GameObject& track = obj.AddChild("Track");
    UiRect& track_rect = track.AddComponent<UiRect>();
    // Anchored to both ends horizontally and to the middle vertically: the track takes the
    // slider's full width, while its height comes from size alone.
    track_rect.anchorMin = Vec2(0, 0.5f);
    track_rect.anchorMax = Vec2(1, 0.5f);
    track_rect.size = Vec2(0, style.trackHeight);
    UiImage& track_image = track.AddComponent<UiImage>();
    track_image.color = style.trackColor;
    track_image.cornerRadius = style.trackHeight / 2;

    GameObject& fill = track.AddChild("Fill");
    UiRect& fill_rect = fill.AddComponent<UiRect>();
    fill_rect.Stretch();
    // The right anchor starts on the track's left edge, so the anchors give the fill no width.
    fill_rect.anchorMax.x = 0;
    UiImage& fill_image = fill.AddComponent<UiImage>();
    fill_image.color = style.fillColor;
    fill_image.cornerRadius = style.trackHeight / 2;

    // A child of the slider rather than of the track, added after it so that it is drawn over both
    // track and fill.
    GameObject& handle = obj.AddChild("Handle");
    UiRect& handle_rect = handle.AddComponent<UiRect>();
    handle_rect.anchorMin = handle_rect.anchorMax = Vec2(0, 0.5f);
    handle_rect.pivot = Vec2(0.5f);
    handle_rect.size = Vec2(style.handleSize);
    UiImage& handle_image = handle.AddComponent<UiImage>();
    handle_image.color = style.handleColor;
    handle_image.cornerRadius = style.handleSize / 2;

    UiSlider& slider = obj.AddComponent<UiSlider>();
    slider.minValue = min_value;
    slider.maxValue = max_value;
    slider.target = Ref<UiImage>(&handle_image);
    slider.fill = Ref<UiRect>(&fill_rect);
    slider.handle = Ref<UiRect>(&handle_rect);
    slider.onValueChanged = std::move(on_change);
    slider.SetValueWithoutNotify(min_value);
    return slider;
}

void Landscape(GameObject& node, const UiPlacement& at, float text_size) {
    UiLandscapePlacement& placement = node.AddComponent<UiLandscapePlacement>();
    if (const UiRect* rect = node.GetComponent<UiRect>())
        placement.portrait = UiRectPlace::Of(*rect);
    // Without a text_size both sizes stay 0, which leaves the font alone in either shape. Only the
    // node's own UiText counts, so a button's label, which sits on a child, is not affected.
    if (const UiText* text = node.GetComponent<UiText>(); text && text_size > 0) {
        placement.portraitTextSize = text->fontSize;
        placement.landscapeTextSize = text_size;
    }
    // A throwaway rectangle lets PlaceRect apply the same pivot default; only its placement is
    // kept.
    UiRect there;
    PlaceRect(there, at);
    placement.landscape = UiRectPlace::Of(there);
}

UiText* ButtonLabel(UiButton& button) {
    GameObject* text = button.gameObject().FindInChildren("Text");
    return text ? text->GetComponent<UiText>() : nullptr;
}

}  // namespace tr::ui
