#include "ui/ui_controller.h"

#include "audio/audio.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "obstacles/utils.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/ui_layer.h"
#include "platform/ui_screen.h"
#include "platform/ui_widgets.h"
#include "runner/player_controller.h"
#include "ui/strings.h"
#include "ui/text_error_controller.h"

namespace tr {
namespace {

// The tutorial hints of the first level: hint 1 for 3 s, then hint 2 for 5 s, in game time
// (so the hints stay while the game is paused). A task whose run was followed by another
// (the level played again within those 8 s) stops and leaves the hints to the new one.
class TutorialTask : public Coroutine {
  public:
    // `latest` lives in the task's owner, which outlives it.
    TutorialTask(Ref<GameObject> first, Ref<GameObject> second, const int& latest)
        : first_(std::move(first)), second_(std::move(second)), latest_(latest), mine_(latest) {}

    bool MoveNext() override {
        if (latest_ != mine_) return false;
        switch (step_++) {
            case 0:
                SetActive(first_, true);
                wait_ = WaitForSeconds{3};
                return true;
            case 1:
                SetActive(first_, false);
                SetActive(second_, true);
                wait_ = WaitForSeconds{5};
                return true;
            default:
                SetActive(second_, false);
                return false;
        }
    }
    const WaitForSeconds* Current() const override { return &wait_; }

  private:
    static void SetActive(const Ref<GameObject>& obj, bool on) {
        if (GameObject* o = obj.get()) o->SetActive(on);
    }
    Ref<GameObject> first_, second_;
    const int& latest_;
    const int mine_;
    WaitForSeconds wait_;
    int step_ = 0;
};

// Hides `panel` after `seconds` of game time, from a timed task on the application object.
void HideAfter(const Ref<GameObject>& panel, float seconds) {
    // The lambda keeps its own copy of the reference and looks the panel up only when the time is
    // over, long after this call has returned.
    Utils::RunafterTime(seconds, [panel] {
        if (GameObject* p = panel.get()) p->SetActive(false);
    });
}

}  // namespace

void UIController::Click() {
    if (Audio* sound = SoundPlayer()) sound->Play(eClip::Tap, false);
}

void UIController::Show(const Ref<GameObject>& obj, bool show) {
    if (GameObject* o = obj.get()) o->SetActive(show);
}

bool UIController::Visible(const Ref<GameObject>& obj) {
    const GameObject* o = obj.get();
    return o && o->activeSelf();
}

void UIController::SetText(const Ref<UiText>& label, const std::string& text) {
    if (UiText* t = label.get(); t && t->text != text) t->text = text;
}

// Takes the char buffers of UpdateStats directly; through the other overload each call would first
// build a temporary std::string.
void UIController::SetText(const Ref<UiText>& label, const char* text) {
    if (UiText* t = label.get(); t && t->text != text) t->text = text;
}

PlayerController& UIController::Runner() const { return *Game().PlayerController; }

void UIController::Start() {
    SetText(M_Instructions, Strings::Get("M_INST1"));
    if (UiText* d = D_Instructions.get()) d->gameObject().SetActive(false);
    if (UiText* m = M_Instructions.get()) m->gameObject().SetActive(true);
    SetText(Tut1Text, Strings::Get("M_INST1"));
    SetText(Tut2Text, Strings::Get("M_INST2"));
    SetText(Tut3Text, Strings::Get("M_INST3"));
    if (Archon::Exists()) LoadSteadyCamera();
    TellAboutSaving();
}

void UIController::TellAboutSaving() {
    const KeyValueStore& store = engine().store();
    if (!told_reset_ && !store.damagedCopy().empty()) {
        told_reset_ = true;
        notices_.push_back("NOTICE_SAVE_RESET");
    }
    // Read-only and memory-only saved games of the desktop stay silent, as before.
    const StoreAccess access = store.access();
    if (!told_access_ && (access == StoreAccess::AnotherGame || access == StoreAccess::Refused)) {
        told_access_ = true;
        notices_.push_back(access == StoreAccess::AnotherGame ? "NOTICE_OTHER_COPY"
                                                              : "NOTICE_NO_SAVING");
    }
    if (!notices_.empty() && !Visible(MessagePanel)) {
        ShowMessage(Strings::Get(notices_.front()));
        notices_.erase(notices_.begin());
    }
}

void UIController::Update() {
    TellAboutSaving();
    // The round-over screen takes input from the frame after the one it came up in.
    if (!round_over_input_ && engine().time().frameCount > round_over_frame_)
        SetRoundOverInput(true);
    // The bonus bricks rise through the top of the picture: only the pause button and the
    // balance stay over them.
    if (Archon::Exists())
        if (const PlayerController* runner = Game().PlayerController.get())
            Show(HudRunParts, !runner->IsWinSequence());
    // Read before the runner's step, as the screen stood when the frame's input came: a Space
    // in the frame that put the screen up does not count.
    restart_key_ = engine().input().GetKeyDown(Key::Space) && RoundOverTakesInput();
}

void UIController::LateUpdate() {
    if (Archon::Exists()) {
        if (const PlayerController* runner = Game().PlayerController.get()) {
            const PlayerController::HudStats& hud = runner->GetHudStats();
            if (hud.serial != hud_serial_) {
                hud_serial_ = hud.serial;
                UpdateStats(hud.rings, hud.distance, hud.max_distance, hud.level);
            }
        }
    }
    if (restart_key_ && IsRoundOverVisible()) RestartLevelPressed();
    restart_key_ = false;
}

GameManager& UIController::Game() const {
    // The one lookup of the screens: everything else of the flow comes through the manager.
    return Archon::Instance().GameManager();
}

void UIController::ShowTutorials() {
    ++hints_serial_;
    Show(Tut2, false);  // hint 1 comes first, whatever an earlier run had up
    engine().StartCoroutine(*this, std::make_unique<TutorialTask>(Tut1, Tut2, hints_serial_));
}

void UIController::ShowMainMenu(bool show) {
    Show(MainMenu, show);
    Show(ElectricityEffect, show);
}

void UIController::ShowMessage(const std::string& message) {
    Show(MessagePanel, true);
    SetText(MessageText, message);
    HideAfter(MessagePanel, 3);
}

void UIController::ShowInstructions() {
    Show(InstructionsPanel, true);
    HideAfter(InstructionsPanel, 4);
}

void UIController::SetTimeScale(float scale) {
    engine().time().timeScale = scale;
    // Comes after the new scale is stored, because the panel's state is worked out from it.
    RefreshPausedPanel();
}

// ShowSettings calls this too: SettingsPressed stops time first, which brings the paused panel up,
// and opening the settings then takes it down again.
void UIController::RefreshPausedPanel() {
    // It shows what the pause button did; the open settings panel says enough by itself.
    Show(PausedPanel, engine().time().timeScale == 0 && !Visible(SettingsPanel));
}

void UIController::RemapRefs(const CloneMap& map) {
    map.Remap(DebugText);
    for (Ref<GameObject>* r : {&MainMenu,
                               &LevelSelect,
                               &RoundOver,
                               &Stats,
                               &Ship,
                               &MessagePanel,
                               &SettingsPanel,
                               &SkinsPanel,
                               &InstructionsPanel,
                               &SoundOnIcon,
                               &SoundOffIcon,
                               &MusicOnIcon,
                               &MusicOffIcon,
                               &ElectricityEffect,
                               &CoinUIPrefab,
                               &RestartButton,
                               &NextLevelButton,
                               &SkinView,
                               &BuySkin,
                               &ExtraRingsButton,
                               &Tut1,
                               &Tut2,
                               &PausedPanel,
                               &HudRunParts,
                               &SkinInUseMark,
                               &SteadyCameraOnIcon,
                               &SteadyCameraOffIcon,
                               &CurrentCharacter})
        map.Remap(*r);
    for (Ref<UiText>* r : {&OwnedRingsText, &BuyButtonText, &DistanceText, &RingsText, &RoundText,
                           &MessageText, &TravelledText, &SettingsText, &LevelSelectText,
                           &D_Instructions, &M_Instructions, &RingsMultiplier, &GameResult,
                           &RingsWon, &Tut1Text, &Tut2Text, &Tut3Text, &LossReason, &LossCost})
        map.Remap(*r);
    for (Ref<UiButton>& b : LevelPageButtons) map.Remap(b);
    for (std::vector<Ref<GameObject>>* marks : {&LevelBestMarks, &LevelBonusMarks})
        for (Ref<GameObject>& m : *marks) map.Remap(m);
    map.Remap(QualitySlider);
    map.Remap(ShopMessage);
    map.Remap(MainCamera);
    map.Remap(SkinCamera);
}

}  // namespace tr
