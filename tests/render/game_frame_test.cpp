// A frame of the real game drawn offscreen: level 1 after 240 frames, and the number on a
// ring wall as the runner comes up to it.
#include <gtest/gtest.h>

#include <set>

#include "app/sdl_front_end.h"
#include "content/game_scene.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "obstacles/wall_controller.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/text_label.h"
#include "runner/player_controller.h"
#include "tests/render/game_frame_fixture.h"

namespace tr::test {
namespace {

TEST_F(GameFrame, LevelOneShowsTheBandedTunnelUnderTheSky) {
    Frames(240);
    const Picture p = Draw();
    ASSERT_EQ(p.width, kW);
    // Not blank: many colours.
    std::set<int> colours;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        colours.insert((p.rgba[i] >> 3) << 10 | (p.rgba[i + 1] >> 3) << 5 | (p.rgba[i + 2] >> 3));
    EXPECT_GT(colours.size(), 200u);
    // The tunnel's blue panels fill much of the bottom third; the top rows are sky.
    const auto tunnel_blue = [](const Vec3& c) {
        return c.z > 0.3f && c.z > c.x + 0.2f && c.z > c.y + 0.1f;
    };
    EXPECT_GT(p.Count(0, 0, kW, kH / 3, tunnel_blue), kW * kH / 3 / 3);
    EXPECT_EQ(p.Count(0, kH - 10, kW, kH, tunnel_blue), 0);
    EXPECT_GT(front_end->renderer()->stats().instances, 5u);
    // The camera's aspect follows the surface, and so does the engine's screen.
    const Camera* cam = Camera::Main(engine->scene());
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->pixelWidth, kW);
    EXPECT_EQ(cam->pixelHeight, kH);
    EXPECT_EQ(engine->screen().width, kW);
}

TEST_F(GameFrame, ARingWallShowsItsNumberAsText) {
    GameManager& gm = Archon::Instance().GameManager();
    PlayerController& runner = *gm.PlayerController;
    runner.Distance = 3200;  // level 1's wall stands at 3375
    TextLabel* label = nullptr;
    Vec3 at(0);
    for (int i = 0; i < 90 && !label; ++i) {
        Frames(1);
        std::vector<WallController*> walls;
        engine->scene().FindObjectsOfType(walls);
        const Camera* cam = Camera::Main(engine->scene());
        for (const WallController* w : walls) {
            TextLabel* l = w->Text.get();
            if (!l || l->text.empty() || !cam) continue;
            const Vec3 s = cam->WorldToScreenPoint(l->transform().position());
            if (s.z > 20 && s.x > 40 && s.x < kW - 40 && s.y > 40 && s.y < kH - 40)
                label = l, at = s;
        }
    }
    ASSERT_NE(label, nullptr) << "no wall in view";
    EXPECT_EQ(label->text, "12");
    const Picture with_text = Draw();
    const std::string text = label->text;
    label->text.clear();
    const Picture without = Draw();
    label->text = text;
    int differ = 0;
    for (int y = int(at.y) - 40; y < int(at.y) + 40; ++y)
        for (int x = int(at.x) - 40; x < int(at.x) + 40; ++x)
            if (!Near(with_text.At(x, y), without.At(x, y), 0.1f)) ++differ;
    EXPECT_GT(differ, 30);
}

}  // namespace
}  // namespace tr::test
