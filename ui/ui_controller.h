#pragma once
// The menu controller on the scene object "UI". (The menus issue fills in the screens.)
#include "platform/component.h"

namespace tr {

class UIController : public ComponentOf<UIController> {
public:
    void ShowTutorials() { ++tutorialsShown; }
    void ShowGameOver(bool success) {
        roundOverVisible = true;
        lastGameOverSuccess = success;
    }
    void UpdateOwnedRings(int rings) { ownedRings = rings; }
    void UpdateStats(int /*rings*/, float /*distance*/, float /*max_distance*/, int /*level*/) {}
    void UpdateShield(int /*shield*/) {}
    bool IsRoundOverVisible() const { return roundOverVisible; }
    void RestartLevelPressed();

    int tutorialsShown = 0;
    bool roundOverVisible = false;
    bool lastGameOverSuccess = false;
    int ownedRings = 0;
};

}  // namespace tr
