/*
 * Copies placements between a UiRect and its saved form, and applies the saved one for a given
 * shape to a whole subtree.
 */
#include "platform/ui_landscape.h"

#include "platform/game_object.h"

namespace tr {

UiRectPlace UiRectPlace::Of(const UiRect& rect) {
    return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.size};
}

void UiRectPlace::PutOn(UiRect& rect) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = anchoredPosition;
    rect.size = size;
}

// Writes the portrait values as well as the landscape ones, so turning back restores them. Nodes
// without a placement keep their rectangle, but their children are still visited.
void PlaceForShape(GameObject& root, bool landscape) {
    if (const UiLandscapePlacement* p = root.GetComponent<UiLandscapePlacement>()) {
        if (UiRect* rect = root.GetComponent<UiRect>())
            (landscape ? p->landscape : p->portrait).PutOn(*rect);
        const float size = landscape ? p->landscapeTextSize : p->portraitTextSize;
        if (UiText* text = root.GetComponent<UiText>(); text && size > 0) text->fontSize = size;
    }
    for (const auto& child : root.transform().children()) PlaceForShape(*child, landscape);
}

}  // namespace tr
