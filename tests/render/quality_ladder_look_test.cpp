// Every quality level is still the game. A frame is drawn at High and then, unchanged, at
// Low and Medium: where High shows the lanes' cobalt and their cyan lines, the cross zone's
// amber stripes, or a bonus level's magenta lanes and pink lines, the lower levels show the
// same colours there too (a thin line may move by a pixel or two under coarser sampling).
// With TUNNEL_QUALITY_SHOTS set, the played frame of level 25 is written there at each of
// the four levels, screens and all (that is how docs/quality/ is made).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/autopilot.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "runner/player_controller.h"
#include "tests/render/game_frame_fixture.h"
#include "ui/ui_controller.h"

namespace tr::test {
namespace {

constexpr std::array<const char*, 4> kLevelNames = {"low", "medium", "high", "ultra"};

// The colours that make the tunnel the game's, told apart by their channels (0..1).
bool Cobalt(const Vec3& c) { return c.z > 0.25f && c.z > c.x + 0.15f && c.z > c.y + 0.08f; }
bool CyanLine(const Vec3& c) {
    return c.y > 0.3f && c.z > 0.4f && c.y > 0.65f * c.z && c.y > c.x + 0.15f;
}
bool Amber(const Vec3& c) { return c.x > 0.55f && c.y > 0.35f && c.x > c.z + 0.35f; }
bool Magenta(const Vec3& c) { return c.x > 0.2f && c.z > 0.2f && c.y < 0.6f * std::min(c.x, c.z); }
bool PinkLine(const Vec3& c) { return c.x > 0.7f && c.z > 0.6f && c.y < c.z - 0.1f; }

struct Colour {
    const char* name;
    bool (*is)(const Vec3&);
};

// Of the pixels in the lower `share` of `high` that are of `colour`, the fraction that have a
// pixel of that colour within `reach` pixels in `other`; and how many there were.
std::pair<double, int> Kept(const Picture& high, const Picture& other, const Colour& colour,
                            float share, int reach) {
    const int top = int(float(high.height) * share);
    int seen = 0, kept = 0;
    for (int y = 0; y < top; ++y)
        for (int x = 0; x < high.width; ++x) {
            if (!colour.is(high.At(x, y))) continue;
            ++seen;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    found = qx >= 0 && qy >= 0 && qx < other.width && qy < other.height &&
                            colour.is(other.At(qx, qy));
                }
            kept += found ? 1 : 0;
        }
    return {seen ? double(kept) / seen : 0.0, seen};
}

class QualityLadderLook : public OffscreenGame {
  public:
    static constexpr int kW = 720, kH = 1280;

    void SetUp() override {
        Open(kW, kH);
        if (Ready()) Frames(1);
    }
    // `level` (0-based) as the game binary's `--autoplay --level` plays it, to `frames`
    // frames from the program's start.
    void Play(int level, int frames) {
        Autopilot pilot;
        Archon::Instance().UIController().EnterLevel(level);
        for (int i = 1; i < frames; ++i) {
            engine->input().BeginFrame();
            pilot.Feed(*engine);
            engine->Tick(1.0f / 60.0f);
        }
    }
    // `level` with the runner put `distance` along it, half a second later.
    void StandAt(int level, float distance) {
        Archon::Instance().StartGame(level);
        Archon::Instance().GameManager().PlayerController->Distance = distance;
        Frames(30);
    }
    // The frame as it stands at quality `level`, with or without the screens over it.
    Picture DrawAt(int level, bool screens) {
        engine->settings().qualityLevel = level;
        Archon::Instance().UIController().gameObject().SetActive(screens);
        Picture p = Draw();
        Archon::Instance().UIController().gameObject().SetActive(true);
        engine->settings().qualityLevel = 2;
        return p;
    }
    // The frame at each of the four levels, screens and all, if TUNNEL_QUALITY_SHOTS names
    // a folder.
    void WritePictures() {
        const char* dir = std::getenv("TUNNEL_QUALITY_SHOTS");
        if (!dir) return;
        for (int level = 0; level < 4; ++level) {
            DrawAt(level, true);
            std::string error;
            EXPECT_TRUE(front_end->SaveScreenshot(
                std::string(dir) + "/" + kLevelNames[level] + ".png", error))
                << error;
        }
    }
    // Low and Medium keep each colour of `colours` where High shows it.
    void ExpectColoursKept(const char* frame, const std::vector<Colour>& colours) {
        const Picture high = DrawAt(2, false);
        for (int level : {0, 1}) {
            const Picture lower = DrawAt(level, false);
            for (const Colour& colour : colours) {
                // The tunnel floor fills the lower half of the picture.
                const auto [kept, seen] = Kept(high, lower, colour, 0.55f, 2);
                EXPECT_GT(seen, kW * kH / 400) << frame << ": High shows little " << colour.name;
                EXPECT_GE(kept, 0.9) << frame << ", " << kLevelNames[level] << ": " << colour.name
                                     << " kept in " << kept * 100 << " % of " << seen << " pixels";
            }
        }
    }
};

TEST_F(QualityLadderLook, LowAndMediumKeepTheLanesLinesAndStripes) {
    if (!Ready()) return;
    const struct {
        const char* frame;
        std::function<void(QualityLadderLook&)> go;
        std::vector<Colour> colours;
    } cases[] = {
        // Level 25 played to frame 450: cobalt lanes with cyan lines.
        {"level 25 played",
         [](QualityLadderLook& t) {
             t.Play(24, 450);
             t.WritePictures();
         },
         {{"cobalt", Cobalt}, {"cyan lines", CyanLine}}},
        // 150 units before the first cross zone (segments 29 to 31, from 29 x 125 = 3625).
        {"level 25 before the cross zone",
         [](QualityLadderLook& t) { t.StandAt(24, 3475); },
         {{"amber stripes", Amber}}},
        // Level 8, a bonus level, half-way along.
        // Level 8, a bonus level: one block of 32 segments, 4000 units; half-way along.
        {"bonus level 8",
         [](QualityLadderLook& t) { t.StandAt(7, 2000); },
         {{"magenta", Magenta}, {"pink lines", PinkLine}}},
    };
    for (const auto& c : cases) {
        c.go(*this);
        ExpectColoursKept(c.frame, c.colours);
    }
}

}  // namespace
}  // namespace tr::test
