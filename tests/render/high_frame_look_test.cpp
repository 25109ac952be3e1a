// The High look of a fixed frame must survive the renderer's speed work: level 25 half-way
// along, compared region by region with the picture the renderer drew before that work.
// Set TR_PRINT_LOOK=1 to print the current frame's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/camera.h"
#include "runner/player_controller.h"
#include "tests/render/game_frame_fixture.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

constexpr int kCols = 6, kRows = 10;  // regions of 60 x 64 pixels, the top row first
using Look = std::array<std::array<uint8_t, 3>, kCols * kRows>;

// Mean colour of each region, 0..255.
Look RegionMeans(const Picture& p) {
    Look out{};
    const int rw = p.width / kCols, rh = p.height / kRows;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            double sum[3] = {};
            for (int y = r * rh; y < (r + 1) * rh; ++y)
                for (int x = c * rw; x < (c + 1) * rw; ++x)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + k];
            for (int k = 0; k < 3; ++k)
                out[r * kCols + c][k] = static_cast<uint8_t>(sum[k] / (rw * rh) + 0.5);
        }
    return out;
}

// Drawn by the renderer before the speed work (level 25 half-way, quality 2, 360 x 640), and
// drawn again by the same renderer when the level's obstacle patterns were rebuilt, when the
// runner's figure was (its bottom two rows) and when the tunnel's lanes and the city were (the
// whole table): the table pins the renderer's look, not the course's content.
// Regions marked in kMended held distant tunnel that the old renderer darkened by mistake:
// there the new picture may only be brighter.
// clang-format off
const Look kBefore = {{
#include "tests/render/high_frame_look_before.inc"
}};
// clang-format on
const std::array<bool, kCols* kRows> kMended = {};
// Regions that held the labels of the first HUD (the table was drawn with it); that HUD is
// gone and the screens are left out of this picture, so these regions are not compared.
constexpr std::array<int, 5> kUnderTheOldHud = {0, 4, 5, 8, 9};

TEST_F(GameFrame, HighFrameKeepsItsLook) {
    Archon::Instance().StartGame(24);
    engine->settings().qualityLevel = 2;
    GameManager& gm = Archon::Instance().GameManager();
    gm.PlayerController->Distance = gm.TunnelGenerator->GetMaxDistance() * 0.5f;
    // The table was drawn through the plain 60-degree lens; the game camera's framing for the
    // screen's shape is not what this test guards.
    Camera& cam = *Camera::Main(engine->scene());
    cam.horizontalFieldOfView = 0;
    cam.fieldOfView = 60;
    cam.lensShift = Vec2(0);
    // The 3D picture is what this test guards: the screens over it are drawn elsewhere.
    Archon::Instance().UIController().gameObject().SetActive(false);
    Frames(30);
    const Look now = RegionMeans(Draw());
    if (std::getenv("TR_PRINT_LOOK")) {
        for (int i = 0; i < kCols * kRows; ++i)
            std::printf("{%d, %d, %d},%s", now[i][0], now[i][1], now[i][2],
                        i % kCols == kCols - 1 ? "\n" : " ");
    }
    // About 3 % of full scale: a shift the eye does not catch in a region's mean.
    constexpr int kTolerance = 8;
    for (int i = 0; i < kCols * kRows; ++i)
        for (int k = 0; k < 3; ++k) {
            if (std::find(kUnderTheOldHud.begin(), kUnderTheOldHud.end(), i) !=
                kUnderTheOldHud.end())
                continue;
            const int d = int(now[i][k]) - int(kBefore[i][k]);
            if (kMended[i])
                EXPECT_GE(d, -kTolerance) << "region " << i << " channel " << k;
            else
                EXPECT_LE(std::abs(d), kTolerance) << "region " << i << " channel " << k;
        }
}

}  // namespace
}  // namespace tr::test
