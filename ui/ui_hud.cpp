// The HUD shown while a level is played, the ring balance, and the flying ring icon.
// UpdateStats runs every frame of a level: labels are formatted only when their value
// changes, so a steady frame allocates nothing.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui_layer.h"
#include "ui/coin_ui_controller.h"
#include "ui/strings.h"
#include "ui/ui_controller.h"

namespace tr {

void UIController::UpdateStats(int rings, float distance, float max_distance, int64_t level) {
    char line[32];
    // Four world units make a metre.
    const int metres = static_cast<int>(distance * 0.25f);
    if (metres != shown_metres_) {
        shown_metres_ = metres;
        std::snprintf(line, sizeof line, "%dm", metres);
        SetText(DistanceText, line);
    }
    if (rings != shown_rings_) {
        shown_rings_ = rings;
        std::snprintf(line, sizeof line, "x%d", rings);
        SetText(RingsText, line);
    }
    if (level != shown_level_) {
        shown_level_ = level;
        std::snprintf(line, sizeof line, "%" PRId64, level);
        SetText(RoundText, Strings::Get("LEVEL", std::string(line)));
    }
    // The marker runs from -512 at the start towards +512 at the end of the track.
    if (GameObject* ship = Ship.get())
        if (UiRect* rect = ship->GetComponent<UiRect>())
            rect->anchoredPosition.x = distance / max_distance * 1024 - 512;
}

void UIController::UpdateOwnedRings(int rings) {
    SetText(OwnedRingsText, std::to_string(rings) + "x");
}

void UIController::SpawnUICoin(const Vec3& start_pos) {
    const GameObject* prefab = CoinUIPrefab.get();
    const UiText* rings = RingsText.get();
    if (!prefab || !rings) return;
    GameObject& coin = scene().Instantiate(*prefab);
    coin.transform().SetPosition(start_pos);
    if (CoinUIController* flight = coin.GetComponent<CoinUIController>())
        flight->Show(Ref<UiRect>(rings->gameObject().GetComponent<UiRect>()), start_pos);
}

}  // namespace tr
