#pragma once
// The screen layer's controls: buttons and sliders. Both are UiSelectable: they take part
// in hit tests and in keyboard and gamepad focus (ui_event_system.h), can be made
// non-interactable, and show their state (normal, focused, pressed, disabled) by tinting
// the UiImage on their object (or `target`) and scaling their UiRect about its pivot.
//
// A control sits on an object with a UiRect (its hit area) and usually a UiImage (its
// face); a label is a child with a UiText. Handlers run on the main thread from the event
// system's Update; they may show and hide screens, start levels or destroy objects.
#include <functional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui_layer.h"

namespace tr {

struct UiLook {
    Vec4 tint{1, 1, 1, 1};
    float scale = 1;
};

class UiSelectable : public Component {
  public:
    bool interactable = true;
    // A game action (a jump): the control acts as the finger lands, not when it lifts.
    bool actsOnPress = false;
    Ref<UiImage> target;  // null: the UiImage on the control's own object
    UiLook normalLook{};
    UiLook focusedLook{{1.2f, 1.2f, 1.2f, 1}, 1.06f};
    UiLook pressedLook{{0.7f, 0.7f, 0.7f, 1}, 0.94f};
    UiLook disabledLook{{0.55f, 0.55f, 0.55f, 0.6f}, 1};

    // Set by the event system.
    bool isFocused() const { return focused_; }
    bool isPressed() const { return pressed_; }
    void SetState(bool focused, bool pressed);

    // Enter, the pad's A, or a click.
    virtual void Activate() {}
    // Left or right while focused; true if the control used it (a slider moves).
    virtual bool Step(int /*direction*/) { return false; }
    // A pointer held on the control at `point`, inside `rect` (screen pixels).
    virtual void Drag(Vec2 /*point*/, const ScreenRect& /*rect*/) {}
    // Whether a press that moves stays a press (a slider's drag) or turns into a swipe.
    virtual bool Draggable() const { return false; }

    void RemapRefs(const CloneMap& map) override { map.Remap(target); }

  protected:
    UiSelectable() = default;
    UiSelectable(const UiSelectable&) = default;
    void ApplyLook();

  private:
    bool focused_ = false, pressed_ = false;
};

class UiButton : public ComponentOf<UiButton, UiSelectable> {
  public:
    std::function<void()> onClick;
    int clicks = 0;  // times activated, for tests and diagnostics

    void Activate() override;
};

class UiSlider : public ComponentOf<UiSlider, UiSelectable> {
  public:
    // A slider keeps its size: a drag must not move the track under the finger.
    UiSlider() { focusedLook.scale = pressedLook.scale = 1; }

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;  // the value snaps to integers
    float keyStep = 0;          // per arrow press; 0: a tenth of the range (1 for integers)
    Ref<UiRect> fill;           // stretched from the left edge to the value
    Ref<UiRect> handle;         // its anchors follow the value
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    // Clamps (and snaps) the value; calls onValueChanged when it changed.
    void SetValue(float v);
    // Sets the value without calling the handler (a screen showing the current setting).
    void SetValueWithoutNotify(float v);

    bool Step(int direction) override;
    void Drag(Vec2 point, const ScreenRect& rect) override;
    bool Draggable() const override { return true; }
    void Update() override { Layout(); }
    void RemapRefs(const CloneMap& map) override;

  private:
    float Constrain(float v) const;
    void Layout();
    float value_ = 0;
};

}  // namespace tr
