#pragma once
// A menu screen of about 30 widgets on its own canvas (the reference 1080 x 1920 one): a
// card, a title, a page label and a balance, a grid of 20 numbered buttons, three buttons
// under it and a slider: the size of the level select, the busiest screen. With `dim` a
// translucent backdrop covers the whole screen under it as well.
#include <string>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui_builder.h"
#include "platform/ui_event_system.h"

namespace tr::bench {

inline GameObject& BuildMenuScreen(Scene& scene, bool dim) {
    GameObject& canvas = scene.CreateObject("BenchMenu");
    UiCanvas& c = canvas.AddComponent<UiCanvas>();
    c.scaleMode = UiScaleMode::Fit;
    c.sortOrder = 20;
    canvas.AddComponent<UiEventSystem>();
    UiScreen& screen = ui::ScreenNode(canvas, "LevelSelect");
    GameObject& root = screen.gameObject();
    const Vec4 backdrop{0.02f, 0.03f, 0.08f, 0.55f}, card{0.06f, 0.08f, 0.2f, 0.9f};
    const Vec4 gold{1, 0.82f, 0.25f, 1};
    if (dim) ui::StretchedNode(root, "Backdrop").AddComponent<UiImage>().color = backdrop;
    ui::Panel(root, "Card", {.anchor = {0.5f, 0.52f}, .size = {1000, 1250}}, card, 48);
    ui::Label(root, "Title", {.anchor = {0.5f, 0.93f}, .size = {1000, 160}}, "Select a level",
              {.fontSize = 110, .color = gold});
    ui::Label(root, "Page", {.anchor = {0.5f, 0.86f}, .size = {600, 90}}, "Page 3 of 50",
              {.fontSize = 60});
    ui::Label(root, "Balance", {.anchor = {1, 1}, .position = {-40, -30}, .size = {400, 90}},
              "1250x", {.fontSize = 64, .color = gold, .align = TextAlign::Right});
    std::vector<Ref<UiSelectable>> cells;
    for (int i = 0; i < 20; ++i) {
        const int row = i / 4, col = i % 4;
        const Vec2 at(-330.0f + 220.0f * float(col), 480.0f - 220.0f * float(row));
        UiButton& b = ui::Button(
            root, "Level" + std::to_string(i + 1),
            {.anchor = {0.5f, 0.5f}, .position = at, .size = {190, 190}, .pivot = {0.5f, 0.5f}},
            std::to_string(41 + i), [] {}, {.label = {.fontSize = 80}});
        cells.emplace_back(&b);
    }
    screen.SetGrid(4, cells);
    screen.defaultButton = cells[0];
    const char* names[] = {"Previous", "Back", "Next"};
    const char* texts[] = {"<", "Back", ">"};
    for (int i = 0; i < 3; ++i)
        ui::Button(root, names[i],
                   {.anchor = {0.5f, 0.12f},
                    .position = {-330.0f + 330.0f * float(i), 0},
                    .size = {300, 150},
                    .pivot = {0.5f, 0.5f}},
                   texts[i], [] {}, {.label = {.fontSize = 72}});
    UiSlider& slider =
        ui::Slider(root, "Quality", {.anchor = {0.5f, 0.04f}, .size = {800, 100}}, 0, 3, {});
    slider.SetValueWithoutNotify(2);
    return canvas;
}

}  // namespace tr::bench
