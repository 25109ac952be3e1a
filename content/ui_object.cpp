// The screens over the 3D picture: the title, the HUD, the round-over screen, the pause
// panel. Laid out on a 720 x 1280 reference canvas.
#include "content/builders.h"
#include "core/object_names.h"
#include "platform/scene.h"
#include "platform/ui_layer.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

const Vec4 kPanel{0.04f, 0.05f, 0.12f, 0.78f};
const Vec4 kGold{1.0f, 0.82f, 0.25f, 1};
const Vec4 kWhite{1, 1, 1, 1};
const Vec4 kOutline{0, 0, 0, 0.85f};

GameObject& Panel(GameObject& parent, const std::string& name) {
    GameObject& panel = parent.AddChild(name);
    panel.AddComponent<UiRect>().Stretch();
    return panel;
}

GameObject& Box(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                Vec4 colour, float corner = 24) {
    GameObject& box = parent.AddChild(name);
    box.AddComponent<UiRect>().Place(anchor, position, size);
    UiImage& image = box.AddComponent<UiImage>();
    image.color = colour;
    image.cornerRadius = corner;
    return box;
}

Ref<UiText> Text(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                 const std::string& text, float font_size, Vec4 colour = kWhite,
                 TextAlign align = TextAlign::Center) {
    GameObject& obj = parent.AddChild(name);
    obj.AddComponent<UiRect>().Place(anchor, position, size);
    UiText& label = obj.AddComponent<UiText>();
    label.text = text;
    label.fontSize = font_size;
    label.color = colour;
    label.align = align;
    label.outlineColor = kOutline;
    return Ref<UiText>(&label);
}

}  // namespace

GameObject& BuildUI(Scene& scene) {
    GameObject& ui = scene.CreateObject(names::kUi);
    UIController& c = ui.AddComponent<UIController>();
    UiCanvas& canvas = ui.AddComponent<UiCanvas>();
    canvas.referenceSize = Vec2(720, 1280);
    canvas.sortOrder = 10;
    ui.AddComponent<UiRect>().Stretch();

    GameObject& title = Panel(ui, "TitleScreen");
    Text(title, "Name", {0.5f, 0.78f}, {0, 0}, {680, 120}, "TUNNEL RUNNER", 78, kGold);
    c.TitleLevelText = Text(title, "Level", {0.5f, 0.70f}, {0, 0}, {600, 60}, "Level 1", 44);
    GameObject& play = Box(title, "Play", {0.5f, 0.2f}, {0, 0}, {560, 150}, kPanel);
    Text(play, "Hint", {0.5f, 0.5f}, {0, 0}, {540, 130}, "Tap or press Space to run", 40);
    c.BalanceText = Text(title, "Balance", {0.5f, 0.1f}, {0, 0}, {600, 50}, "0 rings", 34, kGold);
    c.TitleScreen = Ref<GameObject>(&title);

    GameObject& hud = Panel(ui, "Hud");
    c.RingsText = Text(hud, "Rings", {0, 1}, {40, -40}, {300, 70}, "0", 60, kGold, TextAlign::Left);
    c.LevelText =
        Text(hud, "Level", {1, 1}, {-40, -40}, {300, 60}, "Level 1", 40, kWhite, TextAlign::Right);
    c.DistanceText = Text(hud, "Distance", {0.5f, 1}, {0, -120}, {500, 50}, "0 m", 34);
    c.ShieldText = Text(hud, "Shield", {0, 1}, {40, -115}, {300, 50}, "", 32,
                        Vec4(0.5f, 0.9f, 1, 1), TextAlign::Left);
    c.Hud = Ref<GameObject>(&hud);

    GameObject& over = Panel(ui, "RoundOver");
    GameObject& card = Box(over, "Card", {0.5f, 0.55f}, {0, 0}, {620, 560}, kPanel, 36);
    c.RoundOverTitle = Text(card, "Title", {0.5f, 0.82f}, {0, 0}, {600, 100}, "", 64, kGold);
    c.RoundOverDetail = Text(card, "Detail", {0.5f, 0.52f}, {0, 0}, {600, 160}, "", 44);
    c.RoundOverHint = Text(card, "Hint", {0.5f, 0.18f}, {0, 0}, {600, 120}, "", 32);
    c.RoundOverScreen = Ref<GameObject>(&over);

    GameObject& pause = Panel(ui, "Pause");
    GameObject& pause_card = Box(pause, "Card", {0.5f, 0.5f}, {0, 0}, {520, 220}, kPanel, 36);
    Text(pause_card, "Title", {0.5f, 0.62f}, {0, 0}, {500, 90}, "Paused", 64, kGold);
    Text(pause_card, "Hint", {0.5f, 0.25f}, {0, 0}, {500, 60}, "Esc to go on", 34);
    c.PausePanel = Ref<GameObject>(&pause);

    for (GameObject* panel : {&hud, &over, &pause}) panel->SetActive(false);
    return ui;
}

}  // namespace tr
