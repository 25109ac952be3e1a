#include "ui/ui_controller.h"

#include <cinttypes>
#include <cstdio>

#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/ui_layer.h"
#include "runner/player_controller.h"
#include "track/level.h"

namespace tr {

void UIController::SetText(const Ref<UiText>& label, const char* text) {
    if (UiText* t = label.get(); t && t->text != text) t->text = text;
}

void UIController::ShowGameOver(bool success) {
    roundOverVisible = true;
    lastGameOverSuccess = success;
    const GameManager& gm = Archon::Instance().GameManager();
    char line[96];
    SetText(RoundOverTitle, success ? "Level complete!" : "Run lost");
    if (success) {
        const PlayerController* runner = gm.PlayerController.get();
        std::snprintf(line, sizeof line, "Level %" PRId64 "\n%d rings won", ShownLevel(gm.Round),
                      runner ? runner->GetTotalRingsWithBonus() : 0);
    } else {
        std::snprintf(line, sizeof line, "Level %" PRId64, ShownLevel(gm.Round));
    }
    SetText(RoundOverDetail, line);
    SetText(RoundOverHint, success ? "Enter or tap: next level\nSpace: play again"
                                   : "Space, Enter or tap: try again");
}

void UIController::UpdateOwnedRings(int rings) {
    ownedRings = rings;
    char line[32];
    std::snprintf(line, sizeof line, "%d rings", rings);
    SetText(BalanceText, line);
}

void UIController::UpdateStats(int rings, float distance, float max_distance, int64_t level) {
    stats = {rings, distance, max_distance, level, stats.calls + 1};
    char line[32];
    if (rings != shown_rings_) {
        shown_rings_ = rings;
        std::snprintf(line, sizeof line, "%d", rings);
        SetText(RingsText, line);
    }
    const int metres = static_cast<int>(distance / 4);
    if (metres != shown_metres_) {
        shown_metres_ = metres;
        std::snprintf(line, sizeof line, "%d m / %d m", metres, static_cast<int>(max_distance / 4));
        SetText(DistanceText, line);
    }
    if (level != shown_level_) {
        shown_level_ = level;
        std::snprintf(line, sizeof line, "Level %" PRId64, level);
        SetText(LevelText, line);
    }
}

void UIController::UpdateShield(int shield) {
    shownShield = shield;
    SetText(ShieldText, shield > 0 ? "Shield" : "");
}

void UIController::PlayPressed() {
    Archon& archon = Archon::Instance();
    archon.StartGame(archon.GameManager().BestRound);
}

void UIController::RestartLevelPressed() {
    roundOverVisible = false;
    Archon& archon = Archon::Instance();
    archon.StartGame(archon.GameManager().Round);
}

void UIController::NextLevelPressed() {
    roundOverVisible = false;
    Archon::Instance().NextRound();
}

void UIController::SetPaused(bool paused) {
    paused_ = paused;
    engine().time().timeScale = paused ? 0.0f : 1.0f;
}

void UIController::BackPressed() {
    const GameManager& gm = Archon::Instance().GameManager();
    if (gm.GameStarted || paused_) SetPaused(!paused_);
}

bool UIController::PointerPressed() const {
    const Input& input = engine().input();
    if (input.GetMouseButtonDown()) return true;
    return input.touchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Began;
}

void UIController::Update() {
    const GameManager& gm = Archon::Instance().GameManager();
    const bool title = !gm.GameStarted && !roundOverVisible;
    if (GameObject* o = TitleScreen.get()) o->SetActive(title);
    if (GameObject* o = Hud.get()) o->SetActive(gm.GameStarted);
    if (GameObject* o = RoundOverScreen.get()) o->SetActive(roundOverVisible);
    if (GameObject* o = PausePanel.get()) o->SetActive(paused_);
    if (paused_ && !gm.GameStarted) SetPaused(false);

    const Input& input = engine().input();
    if (title) {
        char line[32];
        std::snprintf(line, sizeof line, "Level %" PRId64, ShownLevel(gm.BestRound));
        SetText(TitleLevelText, line);
        // Space plays when it is let go: pressed, it would also make the new run jump.
        if (input.GetKeyUp(Key::Space) || input.GetKeyDown(Key::Return) || PointerPressed())
            PlayPressed();
    } else if (roundOverVisible && !input.GetKeyDown(Key::Space)) {
        // Space belongs to the runner here: it restarts the level itself.
        if (input.GetKeyDown(Key::Return) || PointerPressed()) {
            if (lastGameOverSuccess)
                NextLevelPressed();
            else
                RestartLevelPressed();
        }
    }
}

void UIController::RemapRefs(const CloneMap& map) {
    for (Ref<GameObject>* r : {&TitleScreen, &Hud, &RoundOverScreen, &PausePanel}) map.Remap(*r);
    for (Ref<UiText>* r : {&TitleLevelText, &BalanceText, &RingsText, &DistanceText, &LevelText,
                           &ShieldText, &RoundOverTitle, &RoundOverDetail, &RoundOverHint})
        map.Remap(*r);
}

}  // namespace tr
