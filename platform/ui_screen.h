#pragma once
// A screen of the screen layer: the root object of a menu, a panel or the HUD, with what
// the keyboard and a gamepad do on it. The event system (ui_event_system.h) gives keys and
// pad buttons to the topmost visible screen only; pointer presses reach the buttons of the
// topmost modal screen and of whatever is drawn above it.
//
// Declaring a screen:
//
//     GameObject& menu = ...;                      // a node under the canvas
//     UiScreen& screen = menu.AddComponent<UiScreen>();
//     UiButton& play = ...;                        // buttons anywhere below `menu`
//     screen.defaultButton = Ref<UiSelectable>(&play);   // Enter / A with nothing focused
//     screen.onBack = [this] { ShowMainMenu(true); };    // Esc / B
//     screen.SetGrid(5, level_buttons);            // optional: arrows walk this grid
//     screen.BindPad(PadButton::Start, [this] { PausePressed(); });
//
// Every interactable control below the screen's object is focusable; arrows (and the
// d-pad or stick) move the focus to the nearest control in that direction, or along the
// grid for the grid's own cells. Leaving the grid at an edge goes on to the nearest
// control outside it. A screen that leaves the arrows to the game (the HUD, where they
// steer) sets `arrowFocus` = false.
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/input.h"

namespace tr {

class UiSelectable;

class UiScreen : public ComponentOf<UiScreen> {
  public:
    Ref<UiSelectable> defaultButton;  // activated by Enter or A while nothing is focused
    std::function<void()> onBack;     // Esc or B; none: the keys do nothing here
    bool modal = true;                // hides the buttons of screens drawn before it from pointers
    bool arrowFocus = true;           // false: arrows and the d-pad are left to the game

    // Row-major cells, `columns` a row; an empty Ref is a hole the focus skips.
    void SetGrid(int columns, std::vector<Ref<UiSelectable>> cells);
    int gridColumns() const { return grid_columns_; }
    const std::vector<Ref<UiSelectable>>& grid() const { return grid_; }
    // The cell index of `s` in the grid, or -1.
    int GridIndex(const UiSelectable* s) const;

    // A key or pad button with a handler of its own on this screen; it then no longer
    // activates or goes back (bind Return to make Enter do something else than activate).
    void BindKey(Key key, std::function<void()> handler);
    void BindPad(PadButton button, std::function<void()> handler);

    struct KeyBinding {
        Key key;
        std::function<void()> handler;
    };
    struct PadBinding {
        PadButton button;
        std::function<void()> handler;
    };
    const std::vector<KeyBinding>& keyBindings() const { return key_bindings_; }
    const std::vector<PadBinding>& padBindings() const { return pad_bindings_; }
    bool IsBound(Key key) const;
    bool IsBound(PadButton button) const;

    void RemapRefs(const CloneMap& map) override;

  private:
    int grid_columns_ = 0;
    std::vector<Ref<UiSelectable>> grid_;
    std::vector<KeyBinding> key_bindings_;
    std::vector<PadBinding> pad_bindings_;
};

}  // namespace tr
