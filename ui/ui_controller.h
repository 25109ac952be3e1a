#pragma once
// The menu controller on the scene object "UI": the title screen, the in-run HUD, the
// round-over screen and the pause state, as small as a playable game needs. Panels show
// and hide from the game's state each frame, so every way into a level (the play key, the
// command line, a restart) leaves the right panel up.
//
// Keys and pointer: on the title screen Space, Enter, a click or a tap plays the best level
// reached; on the round-over screen Enter, a click or a tap goes on (the next level after a
// win, the same level after a loss) while Space restarts (the runner's own key); Esc pauses
// and resumes a level.
#include <cstdint>
#include <string>

#include "platform/component.h"

namespace tr {

class GameObject;
class UiText;

class UIController : public ComponentOf<UIController> {
  public:
    // Set by the scene.
    Ref<GameObject> TitleScreen, Hud, RoundOverScreen, PausePanel;
    Ref<UiText> TitleLevelText, BalanceText, RingsText, DistanceText, LevelText, ShieldText;
    Ref<UiText> RoundOverTitle, RoundOverDetail, RoundOverHint;

    void ShowTutorials() { ++tutorialsShown; }
    void ShowGameOver(bool success);
    void UpdateOwnedRings(int rings);
    // The HUD: rings of the run, distance (shown as a quarter of the track distance, in
    // metres), the level as shown.
    void UpdateStats(int rings, float distance, float max_distance, int64_t level);
    void UpdateShield(int shield);
    bool IsRoundOverVisible() const { return roundOverVisible; }
    void PlayPressed();
    void RestartLevelPressed();
    void NextLevelPressed();
    // Esc on desktops: pauses and resumes a level.
    void BackPressed();
    bool IsPaused() const { return paused_; }

    void Update() override;
    void RemapRefs(const CloneMap& map) override;

    int tutorialsShown = 0;
    bool roundOverVisible = false;
    bool lastGameOverSuccess = false;
    int ownedRings = 0;
    struct Stats {
        int rings = 0;
        float distance = 0, max_distance = 0;
        int64_t level = 0;
        int calls = 0;  // HUD updates so far
    } stats;
    int shownShield = 0;

  private:
    bool PointerPressed() const;
    void SetPaused(bool paused);
    // Writes `text` into a label only when it changed, so the HUD allocates nothing per frame.
    static void SetText(const Ref<UiText>& label, const char* text);

    bool paused_ = false;
    int shown_rings_ = -1, shown_metres_ = -1;
    int64_t shown_level_ = -1;
};

}  // namespace tr
