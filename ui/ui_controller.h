#pragma once
// The menu controller on the scene object "UI": it drives every 2D screen of the game. The
// scene's buttons call its public handlers (the ones ending in Pressed); the game manager
// and the runner call its Show/Update operations. It starts levels through the application
// object, plays the click sound and switches sound and music through the sound player, and
// pauses the game by setting the engine's time scale.
//
// One class, its handlers split by screen:
//   ui_controller.cpp   scene start, main menu, timed panels, tutorial hints
//   ui_level_select.cpp play, level select and its pages
//   ui_settings.cpp     settings panel, pause, the HUD's jump button
//   ui_pause.cpp        the pause panel's restart and home (leaving a run)
//   ui_hud.cpp          HUD labels, progress marker, ring balance, flying ring icon
//   ui_round_over.cpp   the round-over screen and its buttons
//   ui_skin_shop.cpp    the skin shop on its own stage
// The screens themselves (layout, which button calls which handler, keyboard and pad focus)
// are built in content/screens/.
//
// Screens are shown and hidden with SetActive on their objects; at scene start the main
// menu is up and everything else is hidden.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class Camera;
class GameManager;
class GameObject;
class PlayerController;
class TextErrorController;
class UiButton;
class UiSlider;
class UiText;

class UIController : public ComponentOf<UIController> {
  public:
    static constexpr int LevelsPerPage = 20;
    static constexpr int MaxLevelPages = 50;
    static constexpr int kSkinSlots = 20;

    // Set by the scene: screens and scene objects.
    Ref<UiText> DebugText;  // no operation writes it
    Ref<GameObject> MainMenu, LevelSelect, RoundOver, Stats, Ship, MessagePanel, SettingsPanel,
        SkinsPanel, InstructionsPanel;
    Ref<GameObject> SoundOnIcon, SoundOffIcon, MusicOnIcon, MusicOffIcon;
    Ref<GameObject> ElectricityEffect;
    Ref<GameObject> CoinUIPrefab;  // template of the flying ring icon
    // Text labels.
    Ref<UiText> OwnedRingsText, BuyButtonText, DistanceText, RingsText, RoundText, MessageText;
    Ref<UiText> TravelledText, SettingsText, LevelSelectText;  // no operation writes them
    Ref<UiText> D_Instructions, M_Instructions;
    // Controls.
    std::vector<Ref<UiButton>> LevelPageButtons;  // LevelsPerPage, each with a child "Text"
    // Our own: per level button, the marks of the best level reached and of a bonus level.
    std::vector<Ref<GameObject>> LevelBestMarks, LevelBonusMarks, LevelRecordMarks;
    Ref<GameObject> RestartButton, NextLevelButton;
    Ref<UiSlider> QualitySlider;
    Ref<GameObject> SkinView, BuySkin, ExtraRingsButton;
    Ref<UiText> RingsMultiplier, GameResult, RingsWon;
    Ref<UiText> Tut1Text, Tut2Text, Tut3Text;
    Ref<Camera> MainCamera, SkinCamera;
    Ref<GameObject> Tut1, Tut2;
    // Our own: the dimmed panel shown over the HUD while the pause button holds the game.
    Ref<GameObject> PausedPanel;
    // Our own: the HUD's parts that serve only while running (settings, level, progress bar,
    // distance, rings, jump), put away while the runner rises in front of the bonus bricks.
    Ref<GameObject> HudRunParts;
    // Our own: why a run was lost at a wall or an obstacle (the round-over screen after a
    // loss).
    Ref<UiText> LossReason, LossCost;
    // After a win: the level's record, and whether this run set it.
    Ref<UiText> RecordTitle, RecordRun;
    // Our own, the skin shop: the mark on the skin worn, the buy button's looks for a price
    // the balance can and cannot pay, and the short message of a press it cannot pay.
    struct ButtonLook {
        Vec4 face{1}, text{1};
    };
    Ref<GameObject> SkinInUseMark;
    ButtonLook BuyLook, BuyTooDearLook;
    Ref<TextErrorController> ShopMessage;
    static constexpr float kShopMessageSeconds = 2;
    // Our own: the steady camera switch's symbols in the settings panel.
    Ref<GameObject> SteadyCameraOnIcon, SteadyCameraOffIcon;

    // Main menu, timed panels, tutorial hints.
    void ShowTutorials();
    void ShowMainMenu(bool show);
    void ShowMessage(const std::string& message);
    void ShowInstructions();

    // Level select.
    void ShowLevelSelect(bool show);
    void UpdateLevelSelect();
    void PlayPressed();
    void SelectLevelPressed();
    void NextLevelPagePressed();
    void PreviousLevelPagePressed();
    void StartLevel(int level);  // the button's position on the page, 0-19
    // The level (index) a command line asks for: the menus make way for the HUD.
    void EnterLevel(int level);
    // The page the level select opens at for a best level, and the level a page's button
    // starts.
    static int PageOfBestRound(int best_round);
    static int LevelOnPage(int page, int position) { return position + page * LevelsPerPage; }

    // Settings, pause, jump.
    void ShowSettings(bool show);
    void UpdateSettings();
    void SettingsPressed();
    void BackFromSettingsPressed();
    void ToggleSoundPressed();
    void ToggleMusicPressed();
    // Our own: the steady camera on or off, saved at once under its own key.
    void ToggleSteadyCameraPressed();
    void ChangedQualitySettings();
    // Our own: the quality slider's left end, below Low, is Auto (the level follows the
    // frame rate); any other value is a fixed level and turns Auto off.
    static constexpr float kAutoQualityPosition = -1;
    void PausePressed();
    // The game was interrupted (its page hidden, its window minimised, its picture lost): a run
    // in play stops at the pause panel, as after the pause button. Anything else stays as it is.
    void PauseForInterruption();
    // The pause panel: leave the run (a loss) for the same level again, or for the main menu.
    void RestartFromPausePressed();
    void HomeFromPausePressed();
    void Spin180Pressed();
    void ShowPrivacyPressed();

    // HUD.
    void UpdateStats(int rings, float distance, float max_distance, int64_t level);
    void UpdateOwnedRings(int rings);
    void UpdateShield(int /*level*/) {}
    void SpawnUICoin(const Vec3& start_pos);

    // Round-over screen.
    // The runner is about to lose the run at a wall it cannot pay: `cost` rings asked,
    // `held` rings held. The round-over screen that follows says so.
    void NoteWallLoss(int cost, int held);
    // The same for an obstacle hit without a shield: a hit costs `cost` rings.
    void NoteHitLoss(int cost, int held);
    void ShowGameOver(bool success);
    // `before_input`: the run ended in the physics step, before this frame's input was read.
    void ShowGameOver(bool success, bool before_input);
    void HideRoundOver();
    bool IsRoundOverVisible() const;
    // Whether the round-over screen was already up when this frame began: only then may a
    // key or a press on it act (a Space or a touch in the frame of the fatal hit must not
    // restart the level before the player has seen the screen).
    bool RoundOverTakesInput() const;
    void NextLevelPressed();
    void RestartLevelPressed();
    void BackFromRoundOverPressed();
    void DoubleRingsPressed();

    // Skin shop.
    void ShowSkins(bool show);
    void ChangeCharacter(int which);
    void NextSkin();
    void PreviousSkin();
    void BuySkinPressed();
    // Whether the balance pays for the skin shown.
    bool CanPayShownSkin() const;
    static constexpr std::array<int, kSkinSlots> kSkinCosts = {
        0,    0,    500,  750,  1000, 1250, 1500, 1750, 2000, 2250,
        2500, 2750, 3000, 3250, 3500, 3750, 4000, 4250, 4500, 5000};

    // Read-only views of the private state, for tests.
    int GetCurrentLevelPage() const { return CurrentLevelPage; }
    int GetCurrentSkin() const { return CurrentSkin; }
    int GetSkinEntryScreen() const { return SkinEntryScreen; }
    const std::array<int, kSkinSlots>& GetSkinCosts() const { return SkinCosts; }
    Ref<GameObject> GetCurrentCharacter() const { return CurrentCharacter; }

    void Start() override;
    void Update() override;
    // After the runner's step: the HUD from what the step left, then Space on the round-over
    // screen (a restart replaces the track, so it waits until the frame's steps are done).
    void LateUpdate() override;
    void RemapRefs(const CloneMap& map) override;

  private:
    // "click": the tap sound.
    static void Click();
    static void Show(const Ref<GameObject>& obj, bool show);
    static bool Visible(const Ref<GameObject>& obj);
    // Writes `text` into a label only when it changed: the HUD allocates nothing per frame.
    static void SetText(const Ref<UiText>& label, const std::string& text);
    static void SetText(const Ref<UiText>& label, const char* text);
    void SetTimeScale(float scale);
    // Ends the paused run as a loss and takes the round-over screen away again.
    void LeaveRun();
    // The steady camera as the store keeps it (off unless it holds 1), told to the runner.
    void LoadSteadyCamera();
    void RefreshPausedPanel();
    // Switches the round-over screen's buttons and keys off or on.
    void SetRoundOverInput(bool on);
    void ShowRecord(bool success);
    // The buy button's look for the price shown, the worn mark, and no stale message.
    void RefreshShopMarks();
    PlayerController& Runner() const;
    // What the player must know of the saved game, each said once in the message panel, one
    // after the other: another game holds it, it was damaged and reset, or the browser does
    // not keep it. The store can refuse at any write, so this is asked every frame.
    void TellAboutSaving();
    // The game flow this screen set serves: the application object's game manager.
    GameManager& Game() const;

    Ref<GameObject> CurrentCharacter;
    std::chrono::system_clock::time_point LastAdShow{};  // no operation reads or writes it
    int CurrentLevelPage = 0;
    int CurrentSkin = 0;
    std::array<int, kSkinSlots> SkinCosts = kSkinCosts;
    int SkinEntryScreen = 0;

    struct LossNote {
        bool wall = false;  // else an obstacle hit
        int cost = 0, held = 0;
    };
    std::optional<LossNote> loss_note_;  // noted by the runner, read by ShowGameOver

    long round_over_frame_ = -1;  // the frame the round-over screen came up in
    bool round_over_input_ = true;
    bool restart_key_ = false;  // Space was pressed on the round-over screen this frame
    uint64_t hud_serial_ = 0;   // the runner's last step the HUD shows
    int hints_serial_ = 0;      // the first level's hints shown last: an older task stops
    // What the HUD labels show now, so that unchanged values are not formatted again.
    int shown_rings_ = -1, shown_metres_ = -1;
    int64_t shown_level_ = -1;
    bool told_access_ = false, told_reset_ = false;
    std::vector<const char*> notices_;  // string ids waiting for the message panel
};

}  // namespace tr
