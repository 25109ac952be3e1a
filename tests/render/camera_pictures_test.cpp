// The runner in the picture, drawn offscreen from the real scene: level 25 at distance 2537
// with the runner held at its largest angle (63 degrees) by the arrow keys, left and right, on
// a portrait and a landscape screen; the same portrait frame through the old camera (60
// degrees vertical on every screen, no lens shift); and the portrait frame holding Left with
// the steady camera on (beside portrait-left, the same with it off). The runner's figure is
// in the picture in every frame but the old camera's (off the right edge), and the steady
// camera has it at the bottom centre. With TUNNEL_CAMERA_DIR set, the pictures are also
// written there as PNGs (that is how the pictures under docs/camera/ are made).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "runner/player_controller.h"
#include "tests/render/game_frame_fixture.h"
#include "tests/support/mesh_box.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

struct Shot {
    const char* name;
    int w, h;
    Key key;
    bool steady;
    bool old_camera;
};

class CameraPictures : public OffscreenGame {
  protected:
    static constexpr float kDistance = 2537;

    // Level 25 from a little before kDistance, `key` held all the way there (the angle reaches
    // its limit within 33 frames); the runner's box as the main camera sees that frame.
    std::optional<ScreenRect> Take(const Shot& s) {
        Open(s.w, s.h);
        if (!Ready()) return {};
        Frames(1);
        GameManager& manager = Archon::Instance().GameManager();
        PlayerController& runner = *manager.PlayerController;
        runner.gameObject().GetComponent<Rigidbody>()->enabled = false;  // nothing ends the run
        Archon::Instance().UIController().EnterLevel(24);
        runner.SteadyCamera = s.steady;
        Camera& camera = *Camera::Main(engine->scene());
        if (s.old_camera) {
            camera.horizontalFieldOfView = 0;
            camera.fieldOfView = 60;
            camera.lensShift = Vec2(0);
        }
        runner.Distance = kDistance - 170;  // from rest: about 2.6 s to come there
        for (int i = 0; i < 600 && runner.Distance < kDistance; ++i) {
            engine->input().BeginFrame();
            engine->input().SetKey(s.key, true);
            engine->Tick(1.0f / 60.0f);
        }
        EXPECT_NEAR(std::fabs(runner.GetRotation()), runner.GetMaxRotation(), 1e-4f) << s.name;
        if (const char* dir = std::getenv("TUNNEL_CAMERA_DIR")) {
            front_end->renderer()->Render(engine->scene());
            std::string error;
            EXPECT_TRUE(front_end->SaveScreenshot(std::string(dir) + "/" + s.name + ".png", error))
                << error;
        }
        return MeshBox(
            runner.GetPlayerModel().get() ? *runner.GetPlayerModel() : runner.gameObject(), camera);
    }
};

TEST_F(CameraPictures, TheRunnerAtItsLargestAngle) {
    const Shot shots[] = {
        {"portrait-left", 360, 640, Key::Left, false, false},
        {"portrait-right", 360, 640, Key::Right, false, false},
        {"landscape-left", 640, 360, Key::Left, false, false},
        {"landscape-right", 640, 360, Key::Right, false, false},
        {"before-portrait-left", 360, 640, Key::Left, false, true},
        {"steady-on-portrait-left", 360, 640, Key::Left, true, false},
    };
    for (const Shot& s : shots) {
        Close();
        const std::optional<ScreenRect> box = Take(s);
        if (!Ready()) return;
        ASSERT_TRUE(box) << s.name;
        const bool inside = box->min.x >= 0 && box->max.x <= float(s.w) && box->min.y >= 0 &&
                            box->max.y <= float(s.h);
        EXPECT_EQ(inside, !s.old_camera) << s.name;
        const float middle = box->center().x / float(s.w);
        if (s.steady) {
            EXPECT_NEAR(middle, 0.5f, 0.08f) << s.name;
            EXPECT_LT(box->center().y, 0.5f * float(s.h)) << s.name;
        } else if (!s.old_camera) {
            // Holding Left sends the game's camera's runner to the right, and Right to the left.
            EXPECT_GT(std::fabs(middle - 0.5f), 0.15f) << s.name;
            EXPECT_EQ(middle > 0.5f, s.key == Key::Left) << s.name;
        }
    }
}

}  // namespace
}  // namespace tr::test
