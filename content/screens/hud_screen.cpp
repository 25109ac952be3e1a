// The HUD of a level: pause and settings at the top left, the progress bar with the runner's
// marker, distance, level and the run's rings; the jump button at the bottom right; the
// tutorial hints of the first level; the pause panel. The arrows and the d-pad steer here,
// so they do not move a focus; the pad's A jumps, Start or Esc (B) pauses, Back opens
// the settings.
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "platform/game_object.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

constexpr Vec4 kBar{0.1f, 0.12f, 0.3f, 0.85f};

// A hint card under the HUD's labels, hidden until the hint sequence shows it. It stays
// above the runner, who stands in the lower middle of the picture: the first obstacles of
// the first level come while the hints are up, so the card lets the track ahead show through.
GameObject& Hint(GameObject& hud, const char* name, float height) {
    constexpr Vec4 kHintCard{0.05f, 0.06f, 0.16f, 0.6f};
    GameObject& card =
        screens::Card(hud, name, {.anchor = {0.5f, 0.67f}, .size = {960, height}}, kHintCard);
    card.SetActive(false);
    return card;
}

void BuildPausedPanel(GameObject& hud, UIController& c) {
    UiScreen& screen = ui::ScreenNode(hud, "PausedPanel");
    GameObject& panel = screen.gameObject();
    screens::Backdrop(panel);
    UiButton& resume = screens::IconButton(
        panel, "Resume", {.size = {380, 380}}, Icon::Play, [&c] { c.PausePressed(); },
        screens::kGreen);
    screen.defaultButton = Ref<UiSelectable>(&resume);
    screen.onBack = resume.onClick;
    screen.BindPad(PadButton::Start, resume.onClick);
    panel.SetActive(false);
    c.PausedPanel = Ref<GameObject>(&panel);
}

}  // namespace

void BuildHud(GameObject& ui, UIController& c) {
    UiScreen& screen = ui::ScreenNode(ui, "Stats");
    GameObject& hud = screen.gameObject();
    screen.arrowFocus = false;
    screen.modal = false;

    UiButton& pause = screens::IconButton(
        hud, "Pause", {.anchor = {0, 1}, .position = {40, -40}, .size = {160, 160}}, Icon::Pause,
        [&c] { c.PausePressed(); });
    UiButton& settings = screens::IconButton(
        hud, "Settings", {.anchor = {0, 1}, .position = {230, -40}, .size = {160, 160}},
        Icon::Settings, [&c] { c.SettingsPressed(); });

    GameObject& bar =
        ui::Panel(hud, "Progress", {.anchor = {0.5f, 1}, .position = {0, -250}, .size = {1024, 36}},
                  kBar, 18)
            .gameObject();
    // The marker's x is set from the distance: -512 at the start, +512 at the track's end.
    c.Ship = Ref<GameObject>(&IconImage(bar, "Ship", {.position = {-512, 0}, .size = {110, 110}},
                                        Icon::Runner, screens::kGold)
                                  .gameObject());

    const float row = -360;
    c.DistanceText = Ref<UiText>(&screens::Text(
        hud, "DistanceText", {.anchor = {0, 1}, .position = {40, row}, .size = {340, 110}}, "0m",
        screens::kLabelSize, screens::kWhite, TextAlign::Left));
    c.RoundText = Ref<UiText>(&screens::Text(
        hud, "RoundText", {.anchor = {0.5f, 1}, .position = {0, row}, .size = {420, 110}}, ""));
    IconImage(hud, "RingIcon", {.anchor = {1, 1}, .position = {-250, row - 15}, .size = {80, 80}},
              Icon::Ring, screens::kGold);
    c.RingsText = Ref<UiText>(&screens::Text(
        hud, "RingsText", {.anchor = {1, 1}, .position = {-40, row}, .size = {210, 110}}, "x0",
        screens::kLabelSize, screens::kGold, TextAlign::Left));
    c.TravelledText = Ref<UiText>(&screens::Text(
        hud, "TravelledText", {.anchor = {0.5f, 1}, .position = {0, row - 110}, .size = {600, 80}},
        "", screens::kSmallSize));

    UiButton& jump = screens::IconButton(
        hud, "Jump", {.anchor = {1, 0}, .position = {-60, 90}, .size = {250, 250}}, Icon::Jump,
        [&c] { c.Spin180Pressed(); });

    GameObject& tut1 = Hint(hud, "Tut1", 170);
    c.Tut1Text = Ref<UiText>(&screens::Text(tut1, "Tut1Text", {.size = {920, 140}}, ""));
    GameObject& tut2 = Hint(hud, "Tut2", 300);
    c.Tut2Text = Ref<UiText>(
        &screens::Text(tut2, "Tut2Text", {.position = {0, 65}, .size = {920, 130}}, ""));
    c.Tut3Text = Ref<UiText>(
        &screens::Text(tut2, "Tut3Text", {.position = {0, -65}, .size = {920, 130}}, ""));
    c.Tut1 = Ref<GameObject>(&tut1);
    c.Tut2 = Ref<GameObject>(&tut2);

    BuildPausedPanel(hud, c);

    screen.onBack = pause.onClick;
    screen.BindPad(PadButton::Start, pause.onClick);
    screen.BindPad(PadButton::A, jump.onClick);
    screen.BindPad(PadButton::Back, settings.onClick);
    hud.SetActive(false);
    c.Stats = Ref<GameObject>(&hud);
}

}  // namespace tr
