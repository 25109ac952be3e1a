// Automatic quality driven by synthetic frames: a small model of a machine and a display,
// independent of the governor, shows each frame; the tests read which levels it chose when.
#include "platform/quality_governor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace tr {
namespace {

constexpr float kBudget = 1.0f / 60;  // a 60 Hz display

// Each frame the machine is busy for its level's cost (times the load at that moment and a
// jitter); the display shows a frame that was on time at the next refresh (the front end
// waits the rest) and a late one when it is done. With vsync a late frame waits for the
// refresh after it, and the wait cannot be told from work: the busy time is the interval.
struct Machine {
    std::array<float, 3> costMs;  // Low, Medium, High at a load of 1
    std::function<float(double)> load = [](double) { return 1.0f; };  // by seconds since start
    float jitter = 0;  // each frame's cost within ± this share
    bool vsync = false;
    float stallMs = 0;  // one frame this long every `stallEvery` seconds (a level loading)
    double stallEvery = 0;
};

struct Change {
    double at;  // governor clock
    int to;
};

struct History {
    std::vector<Change> changes;
};

class Frames {
  public:
    explicit Frames(QualityGovernor& g) : g_(g) {}

    // Feeds `seconds` of frames from `machine` and records every change.
    void Drive(const Machine& m, double seconds, History& run) {
        const double end = g_.clock() + seconds;
        while (g_.clock() < end) {
            const double t = g_.clock();
            float busy = m.costMs[static_cast<size_t>(g_.level())] * m.load(t) / 1000.0f;
            busy *= 1.0f + m.jitter * (2 * Uniform() - 1);
            if (m.stallEvery > 0 && std::floor(t / m.stallEvery) > stalls_) {
                stalls_ = std::floor(t / m.stallEvery);
                busy = m.stallMs / 1000.0f;
            }
            float shown = std::max(busy, kBudget);
            if (m.vsync) shown = std::ceil(busy / kBudget - 1e-4f) * kBudget;
            if (g_.Frame(shown, m.vsync ? shown : busy))
                run.changes.push_back({g_.clock(), g_.level()});
        }
    }

  private:
    float Uniform() {  // xorshift32, in [0, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ & 0xFFFFFF) / float(0x1000000);
    }
    QualityGovernor& g_;
    uint32_t state_ = 2463534242u;
    double stalls_ = 0;
};

// High 9 ms, Medium 6.5, Low 4.5: every level holds with room to spare.
const Machine kFast{.costMs = {4.5f, 6.5f, 9.0f}, .jitter = 0.2f};
// High 28 ms, Medium 22, Low 12: only Low holds, and with no room for Medium.
const Machine kSlow{.costMs = {12, 22, 28}, .jitter = 0.1f};

TEST(QualityGovernor, WhatMakesASecondBadOrRoomy) {
    // Runs of frames (seconds shown, seconds busy, how many), filling exactly one second after
    // the second that settles; at 60 Hz late means over 20 ms, bad more than 5 % late or an
    // average over 17.5 ms (a frame counting at most 33.3 ms), roomy at most 2 % late and
    // busy at most 10 ms on average.
    struct Run {
        float frame, busy;
        int count;
    };
    const float on = kBudget;
    const struct {
        const char* name;
        std::vector<Run> runs;
        int frames, late;
        bool bad, roomy;
    } cases[] = {
        {"on time, busy all the frame", {{on, on, 60}}, 60, 0, false, false},
        {"two late of 59", {{0.03f, 0.03f, 2}, {on, on, 57}}, 59, 2, false, false},
        {"four late of 57", {{0.03f, 0.03f, 4}, {on, on, 53}}, 57, 4, true, false},
        {"17.2 ms frames", {{0.0172f, 0.0172f, 59}}, 59, 0, false, false},
        {"17.9 ms frames", {{0.0179f, 0.0179f, 56}}, 56, 0, true, false},
        {"a 120 ms stall", {{0.12f, 0.12f, 1}, {on, on, 53}}, 54, 1, false, false},
        {"busy 9.5 ms", {{on, 0.0095f, 60}}, 60, 0, false, true},
        {"busy 10.5 ms", {{on, 0.0105f, 60}}, 60, 0, false, false},
        {"busy 9.5 ms, two late", {{0.03f, 0.0095f, 2}, {on, 0.0095f, 57}}, 59, 2, false, false},
    };
    for (const auto& c : cases) {
        QualityGovernor g;
        g.Restart(1, kBudget);
        for (int i = 0; i < 60; ++i) g.Frame(on, on);  // the second that settles
        for (const Run& r : c.runs)
            for (int i = 0; i < r.count; ++i) g.Frame(r.frame, r.busy);
        const QualityGovernor::Second& second = g.lastSecond();
        EXPECT_EQ(second.frames, c.frames) << c.name;
        EXPECT_EQ(second.late, c.late) << c.name;
        EXPECT_EQ(second.bad, c.bad) << c.name;
        EXPECT_EQ(second.roomy, c.roomy) << c.name;
    }
}

TEST(QualityGovernor, SlowStretchStepsDownALevelEveryThreeSeconds) {
    QualityGovernor g;
    g.Restart(2, kBudget);
    Frames frames(g);
    History run;
    frames.Drive(kSlow, 60, run);
    // Every frame of High and Medium is late: at each, a second to settle and two bad ones;
    // then Low holds. A second closes with the frame that fills it, at most 31 ms over.
    ASSERT_EQ(run.changes.size(), 2u);
    EXPECT_EQ(run.changes[0].to, 1);
    EXPECT_GE(run.changes[0].at, 3.0);
    EXPECT_LE(run.changes[0].at, 3.0 + 3 * 0.031);
    EXPECT_EQ(run.changes[1].to, 0);
    EXPECT_GE(run.changes[1].at, 6.0);
    EXPECT_LE(run.changes[1].at, 6.0 + 6 * 0.031);
    EXPECT_FALSE(g.lastSecond().bad);
    EXPECT_FALSE(g.lastSecond().roomy) << "12 ms of 16.7 leaves no room for Medium";
}

TEST(QualityGovernor, RecoveryStepsBackUpAfterTheCoolDownNotAtOnce) {
    QualityGovernor g;
    g.Restart(2, kBudget);
    Frames frames(g);
    History run;
    frames.Drive(kSlow, 10, run);  // left High at 3 s and Medium at 6 s
    ASSERT_EQ(g.level(), 0);
    frames.Drive(kFast, 120, run);
    // Low is roomy from 10 s on, but Medium stays closed for 15 s after it was left (until
    // 21 s); then a second to settle and three roomy ones at Medium open High (closed only
    // until 18 s).
    ASSERT_EQ(run.changes.size(), 4u);
    EXPECT_EQ(run.changes[2].to, 1);
    EXPECT_GE(run.changes[2].at, 21.0);
    EXPECT_LE(run.changes[2].at, 22.3);
    EXPECT_EQ(run.changes[3].to, 2);
    EXPECT_NEAR(run.changes[3].at, run.changes[2].at + 4, 0.1);
    EXPECT_EQ(g.level(), 2) << "and stays at High";
}

TEST(QualityGovernor, MachineThatHoldsHighChoosesHighAndStays) {
    const struct {
        const char* name;
        int start;
        Machine machine;
        size_t changes;  // Low -> Medium -> High: one second to settle, three roomy ones
    } cases[] = {
        {"from High", 2, kFast, 0},
        {"from Low", 0, kFast, 2},
        // A level loading every 20 s stalls one frame for 150 ms: one late frame in a second.
        {"with a stall now and then", 2,
         Machine{.costMs = {4.5f, 6.5f, 9.0f}, .jitter = 0.2f, .stallMs = 150, .stallEvery = 20},
         0},
        // Vsync hides the headroom, but a machine that holds High never needs it.
        {"with vsync", 2, Machine{.costMs = {4.5f, 6.5f, 9.0f}, .jitter = 0.2f, .vsync = true}, 0},
    };
    for (const auto& c : cases) {
        QualityGovernor g;
        g.Restart(c.start, kBudget);
        Frames frames(g);
        History run;
        frames.Drive(c.machine, 600, run);
        EXPECT_EQ(run.changes.size(), c.changes) << c.name;
        EXPECT_EQ(g.level(), 2) << c.name;
        if (c.changes == 2) {
            EXPECT_NEAR(run.changes[1].at, 8.0, 0.1) << c.name;
        }
    }
}

TEST(QualityGovernor, NoisyPlateauAtTheBudgetSettlesOnceAndStays) {
    // High costs the whole budget give or take 30 %, and the load wanders from second to
    // second: some of High's seconds hold, most do not. Medium (three quarters of High)
    // always holds but never has room for High again, so it is the last change.
    const Machine plateau{.costMs = {9.0f, 12.5f, 16.7f},
                          .load = [](double t) { return 1.0f + 0.12f * float(std::sin(t * 2.3)); },
                          .jitter = 0.3f};
    QualityGovernor g;
    g.Restart(2, kBudget);
    Frames frames(g);
    History run;
    frames.Drive(plateau, 600, run);
    ASSERT_EQ(run.changes.size(), 1u);
    EXPECT_EQ(run.changes[0].to, 1);
    EXPECT_LT(run.changes[0].at, 6.0);
}

TEST(QualityGovernor, EdgeBetweenTwoLevelsBouncesLessAndLessOften) {
    // Low has room to spare (0.45 of the budget), Medium never holds: every try of Medium
    // fails within three seconds and closes it four times longer than before.
    const Machine edge{.costMs = {7.5f, 24, 30}, .jitter = 0.1f};
    QualityGovernor g;
    g.Restart(0, kBudget);
    Frames frames(g);
    History run;
    frames.Drive(edge, 1200, run);
    std::vector<double> rises;
    for (size_t i = 0; i < run.changes.size(); ++i)
        if (run.changes[i].to == 1) rises.push_back(run.changes[i].at);
    // Tries at 4 s (Medium was never left), then 15, 60 and 240 s after each fall, the
    // next one 960 s after the last: beyond the 20 minutes.
    ASSERT_EQ(rises.size(), 4u);
    EXPECT_EQ(run.changes.size(), 8u);
    const double cool_downs[] = {15, 60, 240};
    for (size_t i = 1; i < rises.size(); ++i) {
        const double fell = run.changes[2 * i - 1].at;
        EXPECT_EQ(run.changes[2 * i - 1].to, 0);
        EXPECT_LE(fell - rises[i - 1], 3.1) << "a failed try: one second to settle, two bad";
        EXPECT_GE(rises[i] - fell, cool_downs[i - 1]);
        EXPECT_LE(rises[i] - fell, cool_downs[i - 1] + 1.1);
    }
    EXPECT_EQ(g.level(), 0);
}

TEST(QualityGovernor, BudgetFollowsTheDisplay) {
    // At 30 Hz a 25 ms frame is on time (late means over 40 ms); at 60 Hz it is late.
    const Machine steady{.costMs = {15, 21, 25}};
    const struct {
        float budget;
        int level;
    } cases[] = {{1.0f / 30, 2}, {1.0f / 60, 0}};
    for (const auto& c : cases) {
        QualityGovernor g;
        g.Restart(2, c.budget);
        History run;
        double t = 0;
        while (t < 30) {
            const float busy = steady.costMs[static_cast<size_t>(g.level())] / 1000.0f;
            const float shown = std::max(busy, c.budget);
            t += shown;
            if (g.Frame(shown, busy)) run.changes.push_back({t, g.level()});
        }
        EXPECT_EQ(g.level(), c.level) << c.budget;
    }
}

TEST(QualityGovernor, RestartClampsToTheRangeAndForgetsTheCoolDowns) {
    QualityGovernor g({.lowest = 0, .highest = 2});
    g.Restart(3, kBudget);
    EXPECT_EQ(g.level(), 2) << "Ultra is beyond the range";
    g.Restart(-1, kBudget);
    EXPECT_EQ(g.level(), 0);

    g.Restart(2, kBudget);
    Frames frames(g);
    History run;
    frames.Drive(kSlow, 4, run);  // High left at 3 s
    ASSERT_EQ(g.level(), 1);
    EXPECT_TRUE(g.Closed(2));
    g.Restart(1, kBudget);
    EXPECT_FALSE(g.Closed(2));
    EXPECT_EQ(g.clock(), 0);
}

}  // namespace
}  // namespace tr
