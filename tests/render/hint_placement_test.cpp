// The first level's hints leave the runner and what it runs at in sight. At every frame a hint
// shows on level 1, played by the pilot and by hard scripted steering (with the game's camera
// and with the steady one), the hint card misses the runner's figure and the nearest obstacle
// ahead of it as the main camera projects them, at 720x1280, 1280x720 and 1080x2340.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "tests/support/mesh_box.h"
#include "track/obstacle_generator.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

enum class Hands {
    Pilot,       // the built-in pilot at the keys, round the blocks
    HoldLong,    // Left 40 frames, then Right 40: the largest angle either side
    SwingShort,  // Left 9 frames, then Right 9: to and fro round the bottom
};

struct Case {
    int w, h;
    Hands hands;
    bool steady;
};

bool Intersect(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class HintPlacement : public GameFixture, public ::testing::WithParamInterface<Case> {
  protected:
    UIController& ui() { return Archon::Instance().UIController(); }
    PlayerController& runner() { return *manager().PlayerController; }
    const Camera& camera() { return *Camera::Main(engine->scene()); }

    // The obstacle nearest ahead of the runner that the streaming has switched on, and the
    // box of its parts that still lie ahead of the runner (what the player must see coming).
    std::optional<ScreenRect> NearestObstacle() {
        const TunnelGenerator& track = *manager().TunnelGenerator;
        const ObstacleGenerator& course = *track.gameObject().GetComponent<ObstacleGenerator>();
        const std::vector<TrackObj>& records = course.GetTrackObjects();
        const std::vector<CoursePlacement>& placements = course.GetPlacements();
        const float runner_depth = camera().WorldToScreenPoint(runner().transform().position()).z;
        for (size_t i = 0; i < records.size(); ++i) {
            const CourseKind kind = placements[i].kind;
            if (kind == CourseKind::Rings || kind == CourseKind::Finish) continue;
            const GameObject* obj = records[i].Object.get();
            if (!obj || !obj->activeInHierarchy()) continue;
            // Records come in track order: the first with a part ahead is the nearest.
            if (std::optional<ScreenRect> box = MeshBox(*obj, camera(), runner_depth)) return box;
        }
        return {};
    }
};

TEST_P(HintPlacement, TheHintsMissTheRunnerAndTheNextObstacle) {
    const Case c = GetParam();
    engine->screen() = Screen{c.w, c.h, 1.0f};
    std::vector<Camera*> cameras;
    engine->scene().FindObjectsOfType(cameras, true);
    for (Camera* cam : cameras) cam->pixelWidth = c.w, cam->pixelHeight = c.h;
    Frames(30);
    // Scripted steering would end the run at the first block: it runs through them instead.
    if (c.hands != Hands::Pilot) runner().gameObject().GetComponent<Rigidbody>()->enabled = false;
    ui().EnterLevel(0);
    runner().SteadyCamera = c.steady;

    Autopilot pilot;
    int shown = 0, with_obstacle = 0;
    for (int i = 0; i < 60 * 10; ++i) {
        Frames(1, 1.0f / 60, [&](int) {
            if (c.hands == Hands::Pilot) return pilot.Feed(*engine);
            const int hold = c.hands == Hands::HoldLong ? 40 : 9;
            const bool left = (i / hold) % 2 == 0;
            engine->input().SetKey(Key::Left, left);
            engine->input().SetKey(Key::Right, !left);
        });
        // What this frame drew.
        for (const Ref<GameObject>& hint : {ui().Tut1, ui().Tut2}) {
            if (!hint->activeInHierarchy()) continue;
            ++shown;
            const ScreenRect card =
                UiLayout::Resolve(*hint->GetComponent<UiRect>(), engine->screen());
            const std::optional<ScreenRect> body = MeshBox(runner().gameObject(), camera());
            ASSERT_TRUE(body) << "frame " << i;
            EXPECT_FALSE(Intersect(card, *body))
                << "frame " << i << ": " << hint->name() << " " << Describe(card)
                << " covers the runner " << Describe(*body);
            if (const std::optional<ScreenRect> next = NearestObstacle()) {
                ++with_obstacle;
                EXPECT_FALSE(Intersect(card, *next))
                    << "frame " << i << ": " << hint->name() << " " << Describe(card)
                    << " covers the next obstacle " << Describe(*next);
            }
        }
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_NEAR(shown, 8 * 60, 1) << "hint 1 for 3 s, hint 2 for 5 s";
    EXPECT_GT(with_obstacle, shown / 2) << "the first blocks come while the hints show";
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const char* hands[] = {"Pilot", "HoldLong", "SwingShort"};
    return std::string(hands[int(info.param.hands)]) + (info.param.steady ? "Steady" : "") + "At" +
           std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
}

INSTANTIATE_TEST_SUITE_P(
    ScreensAndHands, HintPlacement,
    ::testing::Values(
        Case{720, 1280, Hands::Pilot, false}, Case{1280, 720, Hands::Pilot, false},
        Case{1080, 2340, Hands::Pilot, false}, Case{720, 1280, Hands::HoldLong, false},
        Case{1280, 720, Hands::HoldLong, false}, Case{1080, 2340, Hands::HoldLong, false},
        Case{720, 1280, Hands::SwingShort, false}, Case{1280, 720, Hands::SwingShort, false},
        Case{1080, 2340, Hands::SwingShort, false}, Case{720, 1280, Hands::HoldLong, true},
        Case{1280, 720, Hands::HoldLong, true}, Case{1080, 2340, Hands::HoldLong, true},
        Case{844, 390, Hands::HoldLong, false}, Case{844, 390, Hands::Pilot, false}),
    CaseName);

}  // namespace
}  // namespace tr::test
