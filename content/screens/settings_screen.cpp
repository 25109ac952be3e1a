// The settings panel: sound, music and steady camera switches (each shows an on or an off
// symbol), the Ghosts switch beside the back button, and the quality slider (Auto at its left end,
// then levels 0 to 3), over the frozen game. Back returns to the main menu, or to the level being
// played. Arrows or the d-pad move between the controls and move the slider; Esc or B closes the
// panel.
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "platform/app_settings.h"
#include "platform/game_object.h"
#include "ui/strings.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

// A switch with two symbols, one of which the controller shows.
UiButton& Switch(GameObject& card, const char* name, const UiPlacement& place, float icon_size,
                 Icon on, Icon off, Ref<GameObject>& on_icon, Ref<GameObject>& off_icon,
                 std::function<void()> toggle) {
    UiButton& button = ui::Button(card, name, place, "", std::move(toggle),
                                  {.color = screens::kBlue, .cornerRadius = 40});
    const UiPlacement icon{.size = {icon_size, icon_size}};
    on_icon = Ref<GameObject>(&IconImage(button.gameObject(), "On", icon, on).gameObject());
    off_icon = Ref<GameObject>(&IconImage(button.gameObject(), "Off", icon, off).gameObject());
    return button;
}

// One of the row of switches under the heading.
UiButton& Switch(GameObject& card, const char* name, float x, Icon on, Icon off,
                 Ref<GameObject>& on_icon, Ref<GameObject>& off_icon,
                 std::function<void()> toggle) {
    return Switch(card, name, {.position = {x, 130}, .size = {260, 220}}, 180, on, off, on_icon,
                  off_icon, std::move(toggle));
}

}  // namespace

void BuildSettings(GameObject& ui, UIController& c) {
    UiScreen& screen = ui::ScreenNode(ui, "SettingsPanel");
    GameObject& panel = screen.gameObject();
    screens::Backdrop(panel);
    // Short enough to leave the HUD's lines above it clear when opened during a level.
    GameObject& card = screens::Card(panel, "Card", {.size = {920, 860}}, screens::kSolidCard);
    c.SettingsText = Ref<UiText>(&screens::Text(
        card, "SettingsText", {.anchor = {0.5f, 1}, .position = {0, -40}, .size = {880, 130}},
        Strings::Get("SETTINGS"), screens::kHeadingSize, screens::kGold));

    Switch(card, "Sound", -290, Icon::SoundOn, Icon::SoundOff, c.SoundOnIcon, c.SoundOffIcon,
           [&c] { c.ToggleSoundPressed(); });
    Switch(card, "Music", 0, Icon::MusicOn, Icon::MusicOff, c.MusicOnIcon, c.MusicOffIcon,
           [&c] { c.ToggleMusicPressed(); });
    // Our own: the steady camera keeps the runner at the bottom centre while it steers.
    Switch(card, "SteadyCamera", 290, Icon::SteadyCameraOn, Icon::SteadyCameraOff,
           c.SteadyCameraOnIcon, c.SteadyCameraOffIcon, [&c] { c.ToggleSteadyCameraPressed(); });

    // Auto (left end), then quality 0 to 3 (right); a fixed level is the value truncated.
    constexpr float kAuto = UIController::kAutoQualityPosition;
    constexpr float kTop = AppSettings::kQualityLevels - 1;
    UiSlider& quality = ui::Slider(
        card, "QualitySlider", {.position = {0, -55}, .size = {700, 120}}, kAuto, kTop,
        [&c](float) { c.ChangedQualitySettings(); }, {.trackHeight = 30, .handleSize = 100});
    quality.keyStep = 1;
    const auto tick_x = [&](float value) { return -350 + 700 * (value - kAuto) / (kTop - kAuto); };
    for (float value = kAuto; value <= kTop; ++value)
        ui::Panel(card, "Tick", {.position = {tick_x(value), -140}, .size = {18, 40}},
                  value == kAuto ? screens::kGold : screens::kWhite, 9);
    screens::Text(card, "AutoQualityText", {.position = {tick_x(kAuto), -192}, .size = {220, 56}},
                  Strings::Get("SETTING_QUALITY_AUTO"), screens::kSmallSize, screens::kGold);
    c.QualitySlider = Ref<UiSlider>(&quality);

    // Our own: the ghosts of kept runs, beside the back button.
    Switch(card, "Ghosts", {.anchor = {0.5f, 0}, .position = {300, 40}, .size = {220, 170}}, 140,
           Icon::GhostsOn, Icon::GhostsOff, c.GhostsOnIcon, c.GhostsOffIcon,
           [&c] { c.ToggleGhostsPressed(); });

    UiButton& back = screens::IconButton(
        card, "Back", {.anchor = {0.5f, 0}, .position = {0, 40}, .size = {320, 170}}, Icon::Back,
        [&c] { c.BackFromSettingsPressed(); }, screens::kGreen);
    screen.defaultButton = Ref<UiSelectable>(&back);
    screen.onBack = back.onClick;
    panel.SetActive(false);
    c.SettingsPanel = Ref<GameObject>(&panel);
}

}  // namespace tr
