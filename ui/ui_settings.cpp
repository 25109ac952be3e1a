// The settings panel (sound, music, the steady camera, quality), the pause button (and the pause
// after an interruption) and the HUD's jump button. The game stands still while the settings
// are open: the time scale is 0 until they close. The steady camera is our own switch: off
// until the player turns it on, kept under its own key (read when the screens start, written
// at every toggle, as the sound switch is) and told to the runner, which turns its camera's
// offset with its angle while it is on.
#include <cmath>

#include "audio/audio.h"
#include "core/game_manager.h"
#include "names/store_keys.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/key_value_store.h"
#include "platform/ui_widgets.h"
#include "runner/player_controller.h"
#include "ui/ui_controller.h"

namespace tr {

void UIController::ShowSettings(bool show) {
    Show(SettingsPanel, show);
    // The slider shows Auto or the quality level in use (the frame-rate watchdog may have
    // changed it).
    const AppSettings& settings = engine().settings();
    if (UiSlider* slider = QualitySlider.get(); slider && show)
        slider->SetValueWithoutNotify(settings.qualityAuto ? kAutoQualityPosition
                                                           : float(settings.qualityLevel));
    UpdateSettings();
    RefreshPausedPanel();
}

void UIController::UpdateSettings() {
    const Audio& audio = *SoundPlayer();
    Show(SoundOnIcon, audio.SoundOn());
    Show(SoundOffIcon, !audio.SoundOn());
    Show(MusicOnIcon, audio.MusicOn());
    Show(MusicOffIcon, !audio.MusicOn());
    Show(SteadyCameraOnIcon, Runner().SteadyCamera);
    Show(SteadyCameraOffIcon, !Runner().SteadyCamera);
}

void UIController::SettingsPressed() {
    SetTimeScale(0);
    ShowMainMenu(false);
    ShowSettings(true);
    Click();
}

void UIController::BackFromSettingsPressed() {
    SetTimeScale(1);  // even if the pause button had stopped the game before
    ShowSettings(false);
    if (!Game().GameStarted) ShowMainMenu(true);
    Click();
}

void UIController::ToggleSoundPressed() {
    Audio& audio = *SoundPlayer();
    audio.SetSoundOn(!audio.SoundOn());
    if (Game().GameStarted) {
        PlayerController& runner = Runner();
        // No footsteps during the win sequence: nothing would mute them again before the
        // next level, and they would run on over the round-over screen and the menus.
        if (!audio.SoundOn())
            runner.StopFootstepsSound();
        else if (!runner.IsWinSequence())
            runner.StartFootstepsSound();
    }
    UpdateSettings();
}

void UIController::ToggleMusicPressed() {
    Audio& audio = *SoundPlayer();
    audio.SetMusicOn(!audio.MusicOn());
    UpdateSettings();
}

void UIController::LoadSteadyCamera() {
    const KeyValueStore& store = engine().store();
    Runner().SteadyCamera =
        store.HasKey(store_keys::kSteadyCamera) && store.GetInt(store_keys::kSteadyCamera) == 1;
}

void UIController::ToggleSteadyCameraPressed() {
    PlayerController& runner = Runner();
    runner.SteadyCamera = !runner.SteadyCamera;
    engine().store().SetInt(store_keys::kSteadyCamera, runner.SteadyCamera ? 1 : 0);
    UpdateSettings();
}

void UIController::ChangedQualitySettings() {
    const UiSlider* slider = QualitySlider.get();
    if (!slider) return;
    AppSettings& settings = engine().settings();
    settings.qualityAuto = slider->value() <= kAutoQualityPosition;
    if (!settings.qualityAuto)
        settings.qualityLevel = static_cast<int>(std::trunc(slider->value()));
}

void UIController::PausePressed() {
    Click();
    SetTimeScale(engine().time().timeScale < 1 ? 1.0f : 0.0f);
}

void UIController::PauseForInterruption() {
    if (!Game().GameStarted || !Visible(Stats) || engine().time().timeScale == 0) return;
    SetTimeScale(0);
}

void UIController::Spin180Pressed() {
    Runner().StartJump();
    Click();
}

void UIController::ShowPrivacyPressed() { Click(); }

}  // namespace tr
