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

// On a landscape screen the card stands wide and low at the bottom, under the HUD's lines:
// the switches a little lower in it, the slider under them moved left, the back button in
// the bottom right corner. Four switches stand in the row, at x = -435, -145, 145 and 435.
constexpr float kLandscapeSwitchY = 80;
constexpr float kLandscapeSliderX = -140, kLandscapeSliderY = -150;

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

// One of the row of switches under the heading, at `x` on a portrait card and at
// `landscape_x` in the landscape card's row of four.
UiButton& Switch(GameObject& card, const char* name, float x, float landscape_x, Icon on, Icon off,
                 Ref<GameObject>& on_icon, Ref<GameObject>& off_icon,
                 std::function<void()> toggle) {
    UiButton& button = Switch(card, name, {.position = {x, 130}, .size = {260, 220}}, 180, on, off,
                              on_icon, off_icon, std::move(toggle));
    ui::Landscape(button.gameObject(),
                  {.position = {landscape_x, kLandscapeSwitchY}, .size = {260, 220}});
    return button;
}

}  // namespace

void BuildSettings(GameObject& ui, UIController& c) {
    UiScreen& screen = ui::ScreenNode(ui, "SettingsPanel");
    GameObject& panel = screen.gameObject();
    screens::Backdrop(panel);
    // Short enough to leave the HUD's lines above it clear when opened during a level.
    GameObject& card = screens::Card(panel, "Card", {.size = {920, 860}}, screens::kSolidCard);
    ui::Landscape(card, {.anchor = {0.5f, 0}, .position = {0, 10}, .size = {1280, 740}});
    c.SettingsText = Ref<UiText>(&screens::Text(
        card, "SettingsText", {.anchor = {0.5f, 1}, .position = {0, -40}, .size = {880, 130}},
        Strings::Get("SETTINGS"), screens::kHeadingSize, screens::kGold));

    Switch(card, "Sound", -290, -435, Icon::SoundOn, Icon::SoundOff, c.SoundOnIcon, c.SoundOffIcon,
           [&c] { c.ToggleSoundPressed(); });
    Switch(card, "Music", 0, -145, Icon::MusicOn, Icon::MusicOff, c.MusicOnIcon, c.MusicOffIcon,
           [&c] { c.ToggleMusicPressed(); });
    // Our own: the steady camera keeps the runner at the bottom centre while it steers.
    Switch(card, "SteadyCamera", 290, 145, Icon::SteadyCameraOn, Icon::SteadyCameraOff,
           c.SteadyCameraOnIcon, c.SteadyCameraOffIcon, [&c] { c.ToggleSteadyCameraPressed(); });

    // Auto (left end), then quality 0 to 3 (right); a fixed level is the value truncated.
    constexpr float kAuto = UIController::kAutoQualityPosition;
    constexpr float kTop = AppSettings::kQualityLevels - 1;
    UiSlider& quality = ui::Slider(
        card, "QualitySlider", {.position = {0, -55}, .size = {700, screens::kMinButton}}, kAuto,
        kTop, [&c](float) { c.ChangedQualitySettings(); }, {.trackHeight = 30, .handleSize = 100});
    quality.keyStep = 1;
    ui::Landscape(quality.gameObject(), {.position = {kLandscapeSliderX, kLandscapeSliderY},
                                         .size = {700, screens::kMinButton}});
    // The ticks and the Auto word keep under the slider, wherever it stands.
    const auto under_slider = [&](GameObject& node, float x, float y, Vec2 size) {
        ui::Landscape(
            node, {.position = {kLandscapeSliderX + x, kLandscapeSliderY + 55 + y}, .size = size});
    };
    const auto tick_x = [&](float value) { return -350 + 700 * (value - kAuto) / (kTop - kAuto); };
    for (float value = kAuto; value <= kTop; ++value) {
        GameObject& tick =
            ui::Panel(card, "Tick", {.position = {tick_x(value), -140}, .size = {18, 40}},
                      value == kAuto ? screens::kGold : screens::kWhite, 9)
                .gameObject();
        under_slider(tick, tick_x(value), -140, {18, 40});
    }
    GameObject& auto_text =
        screens::Text(card, "AutoQualityText",
                      {.position = {tick_x(kAuto), -192}, .size = {220, 56}},
                      Strings::Get("SETTING_QUALITY_AUTO"), screens::kSmallSize, screens::kGold)
            .gameObject();
    under_slider(auto_text, tick_x(kAuto), -192, {220, 56});
    c.QualitySlider = Ref<UiSlider>(&quality);

    // Our own: the ghosts of kept runs, beside the back button (last in the landscape row).
    UiButton& ghosts =
        Switch(card, "Ghosts", {.anchor = {0.5f, 0}, .position = {300, 40}, .size = {220, 170}},
               140, Icon::GhostsOn, Icon::GhostsOff, c.GhostsOnIcon, c.GhostsOffIcon,
               [&c] { c.ToggleGhostsPressed(); });
    ui::Landscape(ghosts.gameObject(), {.position = {435, kLandscapeSwitchY}, .size = {260, 220}});

    UiButton& back = screens::IconButton(
        card, "Back", {.anchor = {0.5f, 0}, .position = {0, 40}, .size = {320, 170}}, Icon::Back,
        [&c] { c.BackFromSettingsPressed(); }, screens::kGreen);
    ui::Landscape(back.gameObject(), {.anchor = {1, 0}, .position = {-40, 40}, .size = {320, 170}});
    screen.defaultButton = Ref<UiSelectable>(&back);
    screen.onBack = back.onClick;
    panel.SetActive(false);
    c.SettingsPanel = Ref<GameObject>(&panel);
}

}  // namespace tr
