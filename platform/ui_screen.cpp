/*
 * Stores what one screen does with keys, pad buttons and arrows; the event system reads it and
 * runs the handlers.
 */
#include "platform/ui_screen.h"

#include <algorithm>

#include "platform/ui_widgets.h"

namespace tr {

void UiScreen::SetGrid(int columns, std::vector<Ref<UiSelectable>> cells) {
    // Grid moves divide by the column count, so it is kept at 1 or more.
    grid_columns_ = std::max(columns, 1);
    grid_ = std::move(cells);
}

// Null returns early, so it cannot match a hole in the grid.
int UiScreen::GridIndex(const UiSelectable* s) const {
    if (!s) return -1;
    for (size_t i = 0; i < grid_.size(); ++i)
        if (grid_[i] == s) return static_cast<int>(i);
    return -1;
}

// Replaces an earlier binding of the same key. An empty handler still counts as bound: the key is
// used up and does nothing.
void UiScreen::BindKey(Key key, std::function<void()> handler) {
    std::erase_if(key_bindings_, [&](const KeyBinding& b) { return b.key == key; });
    key_bindings_.push_back({key, std::move(handler)});
}

void UiScreen::BindPad(PadButton button, std::function<void()> handler) {
    std::erase_if(pad_bindings_, [&](const PadBinding& b) { return b.button == button; });
    pad_bindings_.push_back({button, std::move(handler)});
}

bool UiScreen::IsBound(Key key) const {
    return std::any_of(key_bindings_.begin(), key_bindings_.end(),
                       [&](const KeyBinding& b) { return b.key == key; });
}

bool UiScreen::IsBound(PadButton button) const {
    return std::any_of(pad_bindings_.begin(), pad_bindings_.end(),
                       [&](const PadBinding& b) { return b.button == button; });
}

// Only Refs go through the map; whatever onBack and the bindings capture stays as it was.
void UiScreen::RemapRefs(const CloneMap& map) {
    map.Remap(defaultButton);
    for (Ref<UiSelectable>& cell : grid_) map.Remap(cell);
}

}  // namespace tr
