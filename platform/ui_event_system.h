#pragma once
// Pointer, keyboard and gamepad input for the controls of one canvas: put it on the
// canvas object. Each frame (in its Update) it puts the nodes in their placements for the
// screen's shape when that turned (ui_landscape.h), lays the canvas out as the renderer will,
// then:
//
//  1. Pointers. A touch (on desktops the left mouse button is the first touch) that begins
//     on a control presses the topmost control under it; controls under a modal screen
//     (ui_screen.h) are out of reach. Released on the same control it clicks; a press that
//     travels more than `swipeThreshold` canvas units first is a swipe and never clicks.
//     A control that acts on press (`actsOnPress`) acts as the touch begins instead, once.
//     A slider follows its press instead. A non-interactable control on top takes the
//     press and does nothing.
//  2. Keys and pad, for the topmost visible screen only: its own bindings first; then Esc
//     or B calls its onBack; Enter or A activates the focused control, else its default
//     button; arrows (the d-pad, the stick) move the focus, or step a focused slider.
//     The first arrow press on a screen focuses its default button (or its first control).
//  3. Looks: every visible control shows normal, focused, pressed or disabled.
//
// At most one control is activated per frame; a handler may change the screens freely.
// The focus shows only after an arrow or pad press and hides again at the next pointer
// press, so touch players never see it.
#include <vector>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/ui_layer.h"

namespace tr {

class UiScreen;
class UiSelectable;

class UiEventSystem : public ComponentOf<UiEventSystem> {
  public:
    float swipeThreshold = 40;  // canvas units

    void Update() override;

    // As laid out at the last Update (or Refresh).
    UiSelectable* focused() const;
    bool showsFocus() const { return navigating_; }
    // Focuses `control` (null: none) and shows the focus.
    void SetFocus(UiSelectable* control);
    // The control a pointer pressing `point` (screen pixels) reaches, or null.
    UiSelectable* HitTest(Vec2 point) const;
    // Where a visible control lies on screen; false if it is hidden now.
    bool FindRect(const UiSelectable* control, ScreenRect& out) const;
    // Whether the touch `finger_id` is pressing a control (the game may ignore it then).
    bool IsPressing(int finger_id) const;
    // Lays the canvas out again now (after a test or a handler changed the screens).
    void Refresh();

    struct Item {
        UiSelectable* control;  // for this frame only
        ScreenRect rect;
    };
    // Every visible control and where it lies, in drawing order (for tools that measure them).
    const std::vector<Item>& shownControls() const { return items_; }

  private:
    struct ScreenSpan {
        UiScreen* screen;   // for this frame only
        size_t begin, end;  // its controls in items_
    };
    struct Press {
        int finger;
        Ref<UiSelectable> control;
        Vec2 start;
        bool swiped, inside;
    };
    enum class Direction { Left, Right, Up, Down };

    void Visit(GameObject& obj, const ScreenRect& parent);
    const Item* FindItem(const UiSelectable* control) const;
    const ScreenSpan* ActiveSpan() const;
    // True when a control was activated (the screens may have changed).
    bool HandlePointers(const Input& input);
    bool HandleKeys(const Input& input);
    void Move(const ScreenSpan& span, Direction dir);
    UiSelectable* FirstFocus(const ScreenSpan& span) const;
    bool Focusable(const ScreenSpan& span, const UiSelectable* control) const;
    void ApplyLooks();

    float scale_ = 1;
    int placed_shape_ = -1;    // 0 portrait, 1 landscape; -1 before the first layout
    std::vector<Item> items_;  // in drawing order: later ones lie on top
    std::vector<ScreenSpan> screens_;
    size_t pointer_floor_ = 0;  // items before it lie under a modal screen
    std::vector<Press> presses_;
    Ref<UiSelectable> focused_;
    Ref<UiScreen> focus_screen_;
    bool navigating_ = false;
};

}  // namespace tr
