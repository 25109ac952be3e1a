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
    void UpdateStats(int rings, float distance, float max_distance, int level) {
        stats = {rings, distance, max_distance, level, stats.calls + 1};
    }
    void UpdateShield(int shield) { shownShield = shield; }
    bool IsRoundOverVisible() const { return roundOverVisible; }
    void RestartLevelPressed();
    // Esc on desktops: closes the open panel, or pauses and resumes during play. (Filled in
    // by the menus.)
    void BackPressed() {}

    int tutorialsShown = 0;
    bool roundOverVisible = false;
    bool lastGameOverSuccess = false;
    int ownedRings = 0;
    struct Stats {
        int rings = 0;
        float distance = 0, max_distance = 0;
        int level = 0;
        int calls = 0;  // HUD updates so far
    } stats;
    int shownShield = 0;
};

}  // namespace tr
