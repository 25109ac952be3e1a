// The main menu, over the menu course: play (the best level reached), the level select, the
// skin shop and the settings. Enter or the pad's A plays; arrows or the d-pad move between
// the buttons.
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "platform/game_object.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

constexpr Vec4 kSpark{0.45f, 0.95f, 1.0f, 0.85f};

// From the top of the screen down: the title, the instructions, then the runner of the menu
// course (in the lower middle of the picture at every shape of screen, from about 0.27 to
// 0.5 of the height), and the buttons below it. On a landscape screen the runner stands
// lower still (from about 0.18), so the buttons go to the bottom corners either side of it;
// the title stays clear of the widest ring balance.
constexpr float kTitleAt = 0.81f;
constexpr float kLandscapeTitleAt = 0.82f;
constexpr float kInstructionsAt = 0.66f;
constexpr float kPlayAt = 0.19f;
constexpr float kRowAt = 0.07f;

// Bright streaks above and below the title, shown and hidden with the menu (and with it on
// a landscape screen).
GameObject& BuildElectricity(GameObject& menu) {
    GameObject& glow = ui::StretchedNode(menu, "ElectricityEffect");
    // Offsets from the title's centre; its letters reach about 45 units up and down.
    const struct {
        Vec2 position, size;
    } streaks[] = {{{-250, 130}, {380, 10}}, {{170, 150}, {460, 8}},   {{-30, 112}, {140, 6}},
                   {{230, -125}, {380, 10}}, {{-190, -145}, {460, 8}}, {{40, -107}, {140, 6}}};
    for (const auto& s : streaks) {
        UiPlacement at{.anchor = {0.5f, kTitleAt},
                       .position = s.position,
                       .size = s.size,
                       .pivot = {0.5f, 0.5f}};
        GameObject& streak = ui::Panel(glow, "Streak", at, kSpark, 4).gameObject();
        at.anchor.y = kLandscapeTitleAt;
        ui::Landscape(streak, at);
    }
    return glow;
}

}  // namespace

void BuildMainMenu(GameObject& ui, UIController& c) {
    UiScreen& screen = ui::ScreenNode(ui, "MainMenu");
    GameObject& menu = screen.gameObject();
    // Inside the menu, so that nothing that hides the menu leaves the streaks behind.
    c.ElectricityEffect = Ref<GameObject>(&BuildElectricity(menu));
    // The game's name is its logo, the same in every language.
    UiPlacement title{.anchor = {0.5f, kTitleAt}, .size = {1040, 200}, .pivot = {0.5f, 0.5f}};
    GameObject& title_text =
        screens::Text(menu, "Title", title, "TUNNEL RUNNER", 116, screens::kGold).gameObject();
    title.anchor.y = kLandscapeTitleAt;
    ui::Landscape(title_text, title);

    // The touch instructions show on every platform; the alternative stays hidden.
    const UiPlacement instructions{
        .anchor = {0.5f, kInstructionsAt}, .size = {1000, 120}, .pivot = {0.5f, 0.5f}};
    c.M_Instructions = Ref<UiText>(&screens::Text(menu, "M_Instructions", instructions, ""));
    c.D_Instructions = Ref<UiText>(&screens::Text(menu, "D_Instructions", instructions, ""));

    UiButton& play = screens::IconButton(
        menu, "Play", {.anchor = {0.5f, kPlayAt}, .size = {600, 220}, .pivot = {0.5f, 0.5f}},
        Icon::Play, [&c] { c.PlayPressed(); }, screens::kGreen);
    // Landscape: play in the bottom right corner, the other three in a row in the bottom left.
    constexpr float kCorner = 80, kLandscapeRow = 200;
    ui::Landscape(
        play.gameObject(),
        {.anchor = {1, 0}, .position = {-kCorner, kCorner}, .size = {520, kLandscapeRow}});
    const struct {
        const char* name;
        Icon icon;
        float x;
        std::function<void()> on_click;
    } row[] = {{"SelectLevel", Icon::Levels, -340, [&c] { c.SelectLevelPressed(); }},
               {"SkinShop", Icon::Shop, 0, [&c] { c.ShowSkins(true); }},
               {"Settings", Icon::Settings, 340, [&c] { c.SettingsPressed(); }}};
    for (int i = 0; i < 3; ++i) {
        const auto& b = row[i];
        UiButton& button = screens::IconButton(menu, b.name,
                                               {.anchor = {0.5f, kRowAt},
                                                .position = {b.x, 0},
                                                .size = {300, 190},
                                                .pivot = {0.5f, 0.5f}},
                                               b.icon, b.on_click);
        ui::Landscape(button.gameObject(),
                      {.anchor = {0, 0},
                       .position = {kCorner + float(i) * (kLandscapeRow + 20), kCorner},
                       .size = {kLandscapeRow, kLandscapeRow}});
    }

    // Nothing writes it; it stays in the top left corner, clear of the balance.
    c.DebugText = Ref<UiText>(&screens::Text(
        menu, "DebugText", {.anchor = {0, 1}, .position = {40, -40}, .size = {300, 80}}, "",
        screens::kSmallSize, screens::kWhite, TextAlign::Left));

    screen.defaultButton = Ref<UiSelectable>(&play);
    c.MainMenu = Ref<GameObject>(&menu);
}

}  // namespace tr
