// The ghost drawn beside the runner. A pilot's run of level 2 is taken as a kept run; the level
// is played again by the pilot with the runner pulled off its line for the last fifth of a second,
// so the ghost runs beside it. The ghost is see-through and changes the picture only where it
// stands: the runner's own pixels are the same with the ghost and without it. With TUNNEL_GHOST_DIR
// set the pictures are written there as ghost-WxH.png (that is how docs/screenshots/ghost-*.png are
// made).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/autopilot.h"
#include "core/game_manager.h"
#include "runner/ghost_runner.h"
#include "runner/player_controller.h"
#include "tests/render/game_frame_fixture.h"
#include "tests/support/mesh_box.h"

namespace tr::test {
namespace {

constexpr int kFrames = 470, kPulled = 463;  // the picture's frame; from this one Left is held

bool Within(const ScreenRect& r, Vec2 p, float margin) {
    return p.x >= r.min.x - margin && p.x <= r.max.x + margin && p.y >= r.min.y - margin &&
           p.y <= r.max.y + margin;
}

class GhostFrames : public OffscreenGame {
  protected:
    GameManager& manager() { return Archon::Instance().GameManager(); }

    // Level 2 by the pilot for `frames` frames, from kPulled on with the runner held to the
    // left if `pull`, and `ghost` started with the level. Returns the steps the runner took.
    std::vector<RunnerStep> Play(int frames, bool pull, const GhostRun* ghost = nullptr) {
        Frames(1);
        Archon::Instance().UIController().EnterLevel(1);
        if (ghost) manager().Ghost->Begin(*ghost);
        Autopilot pilot;
        const PlayerController& runner = *manager().PlayerController;
        std::vector<RunnerStep> steps;
        uint64_t serial = runner.LastStep().serial;
        for (int i = 0; i < frames; ++i) {
            Input& input = engine->input();
            input.BeginFrame();
            pilot.Feed(*engine);
            if (pull && i >= kPulled) {
                input.SetKey(Key::Right, false);
                input.SetKey(Key::D, false);
                input.SetKey(Key::Left, true);
            }
            engine->Tick(1.0f / 60.0f);
            if (runner.LastStep().serial != serial) steps.push_back(runner.LastStep().step);
            serial = runner.LastStep().serial;
        }
        return steps;
    }
};

TEST_F(GhostFrames, TheGhostBesideTheRunnerLeavesTheRunnersPixelsAlone) {
    GhostRun kept;
    for (const auto& [w, h] : {std::pair{720, 1280}, {1280, 720}, {1080, 2340}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        Open(w, h);
        if (!Ready()) return;
        if (kept.steps.empty()) {
            // The kept run: the pilot's own, from the motion the level starts with.
            Frames(1);
            Archon::Instance().UIController().EnterLevel(1);
            kept.start = manager().PlayerController->Motion();
            Close();
            Open(w, h);
            kept.steps = Play(kFrames + 60, false);  // it goes on past the picture
            Close();
            Open(w, h);
        }
        // The level again, the kept run's ghost starting with it.
        GhostRunner& ghost = *manager().Ghost;
        Play(kFrames, true, &kept);
        ASSERT_TRUE(ghost.Running()) << size;
        const Camera& camera = *Camera::Main(engine->scene());
        const PlayerController& runner = *manager().PlayerController;
        const std::optional<ScreenRect> runner_box = MeshBox(*runner.GetPlayerModel(), camera);
        const std::optional<ScreenRect> ghost_box = MeshBox(*ghost.Model, camera);
        ASSERT_TRUE(runner_box && ghost_box) << size;
        EXPECT_GT(std::abs(runner.GetRotation() - ghost.Motion().Rotation), 0.15f)
            << size << ": pulled aside";

        const Picture with = Draw();
        if (const char* dir = std::getenv("TUNNEL_GHOST_DIR")) {
            std::string error;
            EXPECT_TRUE(
                front_end->SaveScreenshot(std::string(dir) + "/ghost-" + size + ".png", error))
                << error;
        }
        ghost.End();
        const Picture without = Draw();
        ASSERT_EQ(with.rgba.size(), without.rgba.size());
        // Pixels counted from the top row; the boxes from the bottom.
        int changed = 0, outside = 0, runner_changed = 0;
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x) {
                const size_t at = (size_t(y) * size_t(with.width) + size_t(x)) * 4;
                if (std::equal(&with.rgba[at], &with.rgba[at] + 3, &without.rgba[at])) continue;
                ++changed;
                const Vec2 p(float(x) + 0.5f, float(with.height - 1 - y) + 0.5f);
                outside += !Within(*ghost_box, p, 2.0f);
                runner_changed += Within(*runner_box, p, 0) && !Within(*ghost_box, p, 0);
            }
        EXPECT_GT(changed, w * h / 2000) << size << ": the ghost shows";
        EXPECT_EQ(outside, 0) << size << ": the ghost changes nothing beyond itself";
        EXPECT_EQ(runner_changed, 0) << size << ": the runner is drawn as without a ghost";
        Close();
    }
}

}  // namespace
}  // namespace tr::test
