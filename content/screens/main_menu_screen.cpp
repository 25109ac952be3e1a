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

// Bright streaks above and below the title, shown and hidden with the menu.
GameObject& BuildElectricity(GameObject& menu) {
    GameObject& glow = ui::StretchedNode(menu, "ElectricityEffect");
    const struct {
        Vec2 position, size;
    } streaks[] = {{{-250, 130}, {380, 10}}, {{170, 150}, {460, 8}},   {{-30, 112}, {140, 6}},
                   {{230, -125}, {380, 10}}, {{-190, -145}, {460, 8}}, {{40, -107}, {140, 6}}};
    for (const auto& s : streaks)
        ui::Panel(glow, "Streak", {.anchor = {0.5f, 0.78f}, .position = s.position, .size = s.size},
                  kSpark, 4);
    return glow;
}

}  // namespace

void BuildMainMenu(GameObject& ui, UIController& c) {
    UiScreen& screen = ui::ScreenNode(ui, "MainMenu");
    GameObject& menu = screen.gameObject();
    // Inside the menu, so that nothing that hides the menu leaves the streaks behind.
    c.ElectricityEffect = Ref<GameObject>(&BuildElectricity(menu));
    // The game's name is its logo, the same in every language.
    screens::Text(menu, "Title", {.anchor = {0.5f, 0.78f}, .size = {1040, 200}}, "TUNNEL RUNNER",
                  116, screens::kGold);

    UiButton& play = screens::IconButton(
        menu, "Play", {.anchor = {0.5f, 0.52f}, .size = {600, 260}}, Icon::Play,
        [&c] { c.PlayPressed(); }, screens::kGreen);
    const struct {
        const char* name;
        Icon icon;
        float x;
        std::function<void()> on_click;
    } row[] = {{"SelectLevel", Icon::Levels, -340, [&c] { c.SelectLevelPressed(); }},
               {"SkinShop", Icon::Shop, 0, [&c] { c.ShowSkins(true); }},
               {"Settings", Icon::Settings, 340, [&c] { c.SettingsPressed(); }}};
    for (const auto& b : row)
        screens::IconButton(menu, b.name,
                            {.anchor = {0.5f, 0.34f}, .position = {b.x, 0}, .size = {300, 220}},
                            b.icon, b.on_click);

    // The touch instructions show on every platform; the alternative stays hidden.
    const UiPlacement instructions{.anchor = {0.5f, 0.2f}, .size = {1000, 120}};
    c.M_Instructions = Ref<UiText>(&screens::Text(menu, "M_Instructions", instructions, ""));
    c.D_Instructions = Ref<UiText>(&screens::Text(menu, "D_Instructions", instructions, ""));
    c.DebugText = Ref<UiText>(&screens::Text(
        menu, "DebugText", {.anchor = {0.5f, 0.05f}, .size = {1000, 80}}, "", screens::kSmallSize));

    screen.defaultButton = Ref<UiSelectable>(&play);
    c.MainMenu = Ref<GameObject>(&menu);
}

}  // namespace tr
