// The HUD of a level: pause and settings at the top left, the progress bar with the runner's
// marker, distance, level and the run's rings; the jump button at the bottom right; the
// tutorial hints of the first level; the pause panel (resume, restart, home). The arrows and
// the d-pad steer here, so they do not move a focus; the pad's A jumps, Start or Esc (B)
// pauses, Back opens the settings. On the pause panel they move the focus between its
// buttons; Enter or A takes the focused one (resume when none is), Start, Esc or B resume.
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "platform/game_object.h"
#include "ui/input_hints.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

constexpr Vec4 kBar{0.1f, 0.12f, 0.3f, 0.85f};
constexpr float kHintWidth = 720;  // up to the jump button
// On a landscape screen the units are larger against the picture: a narrower card, nearer
// the edge, with smaller words (still 15 points on a phone on its side), keeps clear of the
// runner's lane.
constexpr float kLandscapeHintWidth = 670;
constexpr float kLandscapeHintText = screens::kMinText;

// A hint card in the bottom left corner, level with the jump button, hidden until the hint
// sequence shows it. The runner stands in the lower middle and climbs towards the middle as it
// steers up the wall, and the obstacles come from the middle of the picture down to it: under
// the runner's feet lies only track it has passed. The first level's first blocks come while
// the hints are up.
GameObject& Hint(GameObject& hud, const char* name, float height) {
    constexpr Vec4 kHintCard{0.05f, 0.06f, 0.16f, 0.6f};
    GameObject& card = screens::Card(
        hud, name,
        {.anchor = {0, 0}, .position = {40, 90}, .size = {kHintWidth, height}, .pivot = {0, 0}},
        kHintCard);
    ui::Landscape(card, {.anchor = {0, 0},
                         .position = {20, 90},
                         .size = {kLandscapeHintWidth, height},
                         .pivot = {0, 0}});
    card.SetActive(false);
    return card;
}

// A hint's line of words, `y` from the card's middle.
UiText& HintLine(GameObject& card, const char* name, float y) {
    UiText& text = screens::Text(card, name, {.position = {0, y}, .size = {kHintWidth - 40, 110}},
                                 "", screens::kSmallSize);
    ui::Landscape(text.gameObject(), {.position = {0, y}, .size = {kLandscapeHintWidth - 20, 110}},
                  kLandscapeHintText);
    return text;
}

void BuildPausedPanel(GameObject& hud, UIController& c) {
    UiScreen& screen = ui::ScreenNode(hud, "PausedPanel");
    GameObject& panel = screen.gameObject();
    screens::Backdrop(panel);
    UiButton& resume = screens::IconButton(
        panel, "Resume", {.size = {380, 380}}, Icon::Play, [&c] { c.PausePressed(); },
        screens::kGreen);
    // Under it, the ways out of the run: the same level again, or the main menu.
    screens::IconButton(panel, "Restart", {.position = {-180, -340}, .size = {300, 200}},
                        Icon::Restart, [&c] { c.RestartFromPausePressed(); });
    screens::IconButton(panel, "Home", {.position = {180, -340}, .size = {300, 200}}, Icon::Home,
                        [&c] { c.HomeFromPausePressed(); });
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

    // Top row: pause and settings at the left, the ring balance (built over every screen) at
    // the right.
    UiButton& pause = screens::IconButton(
        hud, "Pause", {.anchor = {0, 1}, .position = {40, -40}, .size = {160, 160}}, Icon::Pause,
        [&c] { c.PausePressed(); });
    // Game actions act as the finger lands: a run does not go on under a held finger.
    pause.actsOnPress = true;
    // All but the pause button serve only while running: the controller puts them away
    // while the runner rises in front of the bonus bricks.
    GameObject& readout = ui::StretchedNode(hud, "RunParts");
    c.HudRunParts = Ref<GameObject>(&readout);
    UiButton& settings = screens::IconButton(
        readout, "Settings", {.anchor = {0, 1}, .position = {230, -40}, .size = {160, 160}},
        Icon::Settings, [&c] { c.SettingsPressed(); });

    // Below the top row, one line each: the level (wide enough for ten digits), the progress
    // bar, the distance and the run's rings.
    c.RoundText = Ref<UiText>(&screens::Text(
        readout, "RoundText", {.anchor = {0.5f, 1}, .position = {0, -215}, .size = {1000, 90}}, "",
        screens::kBalanceSize));

    GameObject& bar =
        ui::Panel(readout, "Progress",
                  {.anchor = {0.5f, 1}, .position = {0, -345}, .size = {1024, 36}}, kBar, 18)
            .gameObject();
    // The marker's x is set from the distance: -512 at the start, +512 at the track's end.
    c.Ship = Ref<GameObject>(&IconImage(bar, "Ship", {.position = {-512, 0}, .size = {56, 56}},
                                        Icon::Runner, screens::kGold)
                                  .gameObject());

    const float row = -425;
    c.DistanceText = Ref<UiText>(&screens::Text(
        readout, "DistanceText", {.anchor = {0, 1}, .position = {40, row}, .size = {380, 100}},
        "0m", screens::kLabelSize, screens::kWhite, TextAlign::Left));
    c.TravelledText = Ref<UiText>(&screens::Text(
        readout, "TravelledText", {.anchor = {0.5f, 1}, .position = {0, row}, .size = {200, 100}},
        "", screens::kSmallSize));
    c.RingsText = Ref<UiText>(&screens::Text(
        readout, "RingsText", {.anchor = {1, 1}, .position = {-40, row}, .size = {300, 100}}, "x0",
        screens::kLabelSize, screens::kGold, TextAlign::Left));
    IconImage(readout, "RingIcon",
              {.anchor = {1, 1}, .position = {-350, row - 10}, .size = {80, 80}}, Icon::Ring,
              screens::kGold);

    UiButton& jump = screens::IconButton(
        readout, "Jump", {.anchor = {1, 0}, .position = {-60, 90}, .size = {250, 250}}, Icon::Jump,
        [&c] { c.Spin180Pressed(); });
    jump.actsOnPress = true;

    GameObject& tut1 = Hint(hud, "Tut1", 150);
    c.Tut1Text = Ref<UiText>(&HintLine(tut1, "Tut1Text", 0));
    GameObject& tut2 = Hint(hud, "Tut2", 250);
    c.Tut2Text = Ref<UiText>(&HintLine(tut2, "Tut2Text", 55));
    c.Tut3Text = Ref<UiText>(&HintLine(tut2, "Tut3Text", -55));
    c.Tut1 = Ref<GameObject>(&tut1);
    c.Tut2 = Ref<GameObject>(&tut2);
    // The hints name the keys or the pad's buttons once one of them was used; on the "UI"
    // object, which is always active, so the words are right before a hint comes up.
    InputHints& hints = ui.AddComponent<InputHints>();
    hints.Move = c.Tut1Text;
    hints.Jump = c.Tut2Text;
    hints.Dash = c.Tut3Text;

    BuildPausedPanel(hud, c);

    screen.onBack = pause.onClick;
    screen.BindPad(PadButton::Start, pause.onClick);
    screen.BindPad(PadButton::A, jump.onClick);
    screen.BindPad(PadButton::Back, settings.onClick);
    hud.SetActive(false);
    c.Stats = Ref<GameObject>(&hud);
}

}  // namespace tr
