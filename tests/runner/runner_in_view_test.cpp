// The runner stays in the picture while it weaves: its whole figure, and the core of the
// shield bubble round it, is projected through the scene's main camera every frame of a hard
// left-right steering run, on portrait and landscape screens. With the steady camera on it
// stays at the bottom centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/mesh.h"
#include "tests/runner/runner_fixture.h"

namespace tr::test {
namespace {

struct Screen {
    int w, h;
};

// The world corners of every mesh of the character model, and the shield's core: a sphere
// of radius 1 (the bubble's start size is 2) round the shield effect, taken as its box.
std::vector<Vec3> RunnerCorners(const PlayerController& player) {
    std::vector<Vec3> out;
    std::vector<MeshFilter*> meshes;
    if (GameObject* model = player.GetPlayerModel().get())
        model->GetComponentsInChildren<MeshFilter>(meshes);
    for (const MeshFilter* f : meshes) {
        const Vec3 lo = f->mesh->boundsMin(), hi = f->mesh->boundsMax();
        for (int i = 0; i < 8; ++i) {
            const Vec3 c(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
            out.push_back(f->transform().TransformPoint(c));
        }
    }
    if (const GameObject* shield = player.ShieldParticles.get()) {
        const Transform& t = shield->transform();
        for (int i = 0; i < 8; ++i) {
            const Vec3 c(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
            out.push_back(t.position() + t.rotation() * c);
        }
    }
    return out;
}

class RunnerInView : public RunnerFixture {
  protected:
    // Plays `level` (0-based) with contacts off, so nothing ends the run early, for `frames`
    // frames or until the win sequence starts (then it stops): the left key held for `hold` frames,
    // then the right one, and so on, with a jump now and then. Returns the frames in which some
    // corner fell outside the picture, described. With `steady` the steady camera is on (as
    // the settings would make it) and the runner does not jump; `origins` gets where its
    // object was seen in each checked frame (pixels, and the depth).
    std::vector<std::string> Weave(int level, Screen screen, int frames, int hold,
                                   std::optional<bool> steady = {},
                                   std::vector<Vec3>* origins = nullptr) {
        StartLevel(level, false);
        if (steady) player().SteadyCamera = *steady;
        Unblock();
        Camera* cam = Camera::Main(scene());
        std::vector<std::string> misses;
        int checked = 0;
        for (int i = 0; i < frames && !player().IsWinSequence(); ++i) {
            engine->input().BeginFrame();
            // What the frame before showed, now that its placement is done.
            if (i > 0) {
                cam->pixelWidth = screen.w;
                cam->pixelHeight = screen.h;
                float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f, near_z = 1e9f;
                for (const Vec3& c : RunnerCorners(player())) {
                    const Vec3 s = cam->WorldToScreenPoint(c);
                    lo_x = std::min(lo_x, s.x), hi_x = std::max(hi_x, s.x);
                    lo_y = std::min(lo_y, s.y), hi_y = std::max(hi_y, s.y);
                    near_z = std::min(near_z, s.z);
                }
                ++checked;
                if (origins)
                    origins->push_back(cam->WorldToScreenPoint(player().transform().position()));
                if (lo_x < 0 || hi_x > screen.w || lo_y < 0 || hi_y > screen.h ||
                    near_z < cam->nearClip) {
                    std::ostringstream o;
                    o << "frame " << i << " angle " << player().GetRotation() << ": x " << lo_x
                      << ".." << hi_x << " y " << lo_y << ".." << hi_y << " z " << near_z;
                    misses.push_back(o.str());
                }
            }
            const bool left = (i / hold) % 2 == 0;
            engine->input().SetKey(Key::Left, left);
            engine->input().SetKey(Key::Right, !left);
            engine->input().SetKey(Key::Space, !steady && i % 97 == 50);
            engine->Tick(kDt);
        }
        EXPECT_GT(checked, 60 * 25);
        return misses;
    }
};

struct Case {
    int level;  // 0-based
    Screen screen;
};

class RunnerInViewOn : public RunnerInView, public ::testing::WithParamInterface<Case> {};

TEST_P(RunnerInViewOn, SteeringHardKeepsTheRunnerInThePicture) {
    // Holding a key 40 frames reaches the largest angle (63 degrees at 2 radians per second
    // takes 33 frames) and stays there a while; 9 frames swings to and fro without reaching
    // it. Each run goes on to the finish.
    const Case c = GetParam();
    for (int hold : {40, 9}) {
        TearDown();
        SetUp();
        const std::vector<std::string> misses = Weave(c.level, c.screen, 60 * 75, hold);
        EXPECT_TRUE(misses.empty())
            << "level index " << c.level << " at " << c.screen.w << "x" << c.screen.h
            << ", holding " << hold << " frames: " << misses.size() << " frames out of view, first "
            << misses.front();
    }
}

TEST_P(RunnerInViewOn, TheSteadyCameraKeepsTheRunnerAtTheBottomCentre) {
    // The offset (0, 20, -40) turned with the runner's angle, as the camera's roll is, puts the
    // runner's object 20 units straight below the view axis and 40 ahead, whatever the angle:
    // in the middle across, and where that direction, atan(20 / 40) = 26.6 degrees down,
    // projects. The camera covers half the way to its place each frame, so it trails a
    // turning runner a little (a few hundredths of the screen). Steering only: a jump's rise
    // and landing would make it trail more. The game's own camera, for comparison, keeps its
    // offset in the track frame and sees the runner far to the side at the largest angle.
    const Case c = GetParam();
    for (const bool steady : {true, false}) {
        for (int hold : {40, 9}) {
            if (!steady && hold != 40) continue;
            TearDown();
            SetUp();
            std::vector<Vec3> seen;
            const std::vector<std::string> misses =
                Weave(c.level, c.screen, 60 * 40, hold, steady, &seen);
            EXPECT_TRUE(misses.empty())
                << misses.size() << " frames out of view, first " << misses.front();
            ASSERT_FALSE(seen.empty());
            const Camera& cam = *Camera::Main(scene());
            const Transform& eye = cam.transform();
            const Vec3 below =
                cam.WorldToScreenPoint(eye.position() + eye.rotation() * Vec3(0, -20, 40));
            ASSERT_NEAR(below.x, c.screen.w * 0.5f, 0.5f) << "the rule's point, in the middle";
            ASSERT_LT(below.y, c.screen.h * 0.5f) << "and in the lower half";
            float worst_x = 0, worst_y = 0;
            for (const Vec3& s : seen) {
                worst_x = std::max(worst_x, std::fabs(s.x - c.screen.w * 0.5f));
                worst_y = std::max(worst_y, std::fabs(s.y - below.y));
            }
            if (steady) {
                EXPECT_LT(worst_x, 0.08f * c.screen.w) << "holding " << hold;
                EXPECT_LT(worst_y, 0.06f * c.screen.h) << "holding " << hold;
            } else {
                EXPECT_GT(worst_x, 0.15f * c.screen.w) << "the game's own camera";
            }
        }
    }
}

// Level 25 as shown, 16000 units of weaving, and level 2, a short one.
INSTANTIATE_TEST_SUITE_P(LevelsAndScreens, RunnerInViewOn,
                         ::testing::Values(Case{24, {720, 1280}}, Case{24, {1080, 2340}},
                                           Case{24, {1280, 720}}, Case{1, {720, 1280}},
                                           Case{1, {1080, 2340}}, Case{1, {1280, 720}}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "Level" + std::to_string(info.param.level) + "At" +
                                    std::to_string(info.param.screen.w) + "x" +
                                    std::to_string(info.param.screen.h);
                         });

}  // namespace
}  // namespace tr::test
