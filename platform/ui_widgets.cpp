/*
 * Keeps the state of buttons and sliders and shows it through their images and rectangles. Slider
 * input from arrows or a drag ends in SetValue, which constrains the value, lays out the fill and
 * handle, then notifies.
 */
#include "platform/ui_widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"

namespace tr {

void UiSelectable::SetState(bool focused, bool pressed) {
    focused_ = focused;
    pressed_ = pressed;
    ApplyLook();
}

// Disabled wins over pressed, and pressed over focused. The tint may go to `target`, but the scale
// goes to the control's own UiRect.
void UiSelectable::ApplyLook() {
    const UiLook& look = !interactable ? disabledLook
                         : pressed_    ? pressedLook
                         : focused_    ? focusedLook
                                       : normalLook;
    UiImage* image = target ? target.get() : gameObject().GetComponent<UiImage>();
    if (image) image->tint = look.tint;
    if (UiRect* rect = gameObject().GetComponent<UiRect>()) rect->scale = Vec2(look.scale);
}

void UiButton::Activate() {
    if (!interactable) return;
    ++clicks;
    if (onClick) onClick();
}

float UiSlider::Constrain(float v) const {
    // Sorted because std::clamp needs lo <= hi, and the range may run backwards.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float UiSlider::normalizedValue() const {
    // Avoids dividing by zero on an empty range.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void UiSlider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    if (HasOwner()) Layout();
}

void UiSlider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compares the constrained value, so pushing past the end of the range does not notify again.
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

bool UiSlider::Step(int direction) {
    if (!interactable || direction == 0) return false;
    float step = keyStep;
    // A range of 0 to 50 moves by 5 per press.
    if (step <= 0) step = wholeNumbers ? 1.0f : std::fabs(maxValue - minValue) / 10.0f;
    SetValue(value_ + (direction > 0 ? step : -step));
    return true;
}

void UiSlider::Drag(Vec2 point, const ScreenRect& rect) {
    if (!interactable) return;
    const float w = rect.size().x;
    // On a track from x 100 to 300, a touch at 250 gives 0.75; a track without width gives 0.
    const float t = w > 0 ? std::clamp((point.x - rect.min.x) / w, 0.0f, 1.0f) : 0.0f;
    SetValue(minValue + (maxValue - minValue) * t);
}

void UiSlider::Layout() {
    const float t = normalizedValue();
    if (UiRect* f = fill.get()) f->anchorMax.x = t;
    // Equal anchors move the handle without stretching it.
    if (UiRect* h = handle.get()) h->anchorMin.x = h->anchorMax.x = t;
}

void UiSlider::RemapRefs(const CloneMap& map) {
    UiSelectable::RemapRefs(map);
    map.Remap(fill);
    map.Remap(handle);
}

}  // namespace tr
