// The steady camera changes the picture only: levels played by the pilot run the same, frame by
// frame, with the switch on and off (the camera is not a collider, and nothing that decides the
// run reads it), while the camera itself stands elsewhere whenever the runner is off the bottom.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "platform/random.h"
#include "tests/runner/runner_fixture.h"

namespace tr::test {
namespace {

struct RunTrace {
    // What the game's result line reports, and the balance the run leaves.
    bool over = false;
    int rings = 0, balance = 0, frames = 0;
    float distance = 0;
    // One line per frame: the runner's state and the random generator's, exactly.
    std::vector<std::string> frames_seen;
    std::vector<Vec3> camera;  // where the main camera stood after each frame
};

template <class T>
std::string Bits(const T& v) {
    unsigned char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    std::string out;
    for (unsigned char c : b) out += "0123456789abcdef"[c >> 4], out += "0123456789abcdef"[c & 15];
    return out;
}

class SteadyCameraRun : public RunnerFixture {
  protected:
    // Level `level` (0-based) from its start, the pilot at the keys, until the run ends or for
    // `limit` frames.
    RunTrace Play(int level, bool steady, int limit) {
        TearDown();
        SetUp();
        StartLevel(level);
        player().SteadyCamera = steady;
        Autopilot pilot;
        RunTrace t;
        while (!manager().IsGameOver && t.frames < limit) {
            Frames(1, kDt, [&](int) { pilot.Feed(*engine); });
            ++t.frames;
            const PlayerController& p = player();
            const Random::State r = Random::Global().GetState();
            t.frames_seen.push_back(Bits(p.Distance) + " " + Bits(p.GetRotation()) + " " +
                                    Bits(p.GetSpeed()) + " " + Bits(p.GetJumpTime()) + " " +
                                    std::to_string(p.TotalRings()) + " " +
                                    std::to_string(p.GetShield()) + " " + Bits(r));
            t.camera.push_back(camera().position());
        }
        t.over = manager().IsGameOver;
        t.rings = player().TotalRings();
        t.balance = manager().Rings();
        t.distance = player().Distance;
        return t;
    }
};

TEST_F(SteadyCameraRun, APilotPlayedLevelRunsTheSameWithTheSwitchOnAndOff) {
    const struct {
        int level;  // 0-based
        int limit;
        bool to_the_end;
    } cases[] = {
        {4, 6000, true},    // shown as 5: blocks, pairs, fences, barriers, a spinning bar
        {22, 1000, false},  // shown as 23: past the eye that turns to the camera (at 1250)
    };
    for (const auto& c : cases) {
        const RunTrace off = Play(c.level, false, c.limit);
        const RunTrace on = Play(c.level, true, c.limit);
        if (c.to_the_end) {
            EXPECT_TRUE(off.over) << "level index " << c.level;
        }
        EXPECT_EQ(on.over, off.over) << "level index " << c.level;
        EXPECT_EQ(on.frames, off.frames) << "level index " << c.level;
        EXPECT_EQ(on.rings, off.rings) << "level index " << c.level;
        EXPECT_EQ(on.balance, off.balance) << "level index " << c.level;
        EXPECT_EQ(Bits(on.distance), Bits(off.distance)) << "level index " << c.level;
        ASSERT_EQ(on.frames_seen.size(), off.frames_seen.size());
        for (size_t i = 0; i < on.frames_seen.size(); ++i)
            ASSERT_EQ(on.frames_seen[i], off.frames_seen[i])
                << "level index " << c.level << ", first difference in frame " << i;
        // The pilot steers, so the two cameras part: by several units at the larger angles.
        float apart = 0;
        for (size_t i = 0; i < on.camera.size(); ++i)
            apart = std::max(apart, glm::length(on.camera[i] - off.camera[i]));
        EXPECT_GT(apart, 10.0f) << "level index " << c.level;
    }
}

}  // namespace
}  // namespace tr::test
