// Every obstacle pattern can be passed at track speed without a hit: each is played alone on
// the straightest stretch of a level's track by the runner, through the keys, in the real
// scene with the pattern's moving parts running. The line is found by a small best-first
// search over the player's inputs, each candidate played through the real game from a fresh
// level start: a candidate that is hit is extended by one move placed before the hit (steer
// away to a wall angle, jump, or dash in the jump), and the candidates that got furthest are
// tried first.
#include <algorithm>
#include <cmath>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "tests/obstacles/lone_pattern_fixture.h"

namespace tr::test {
namespace {

constexpr float kTrackSpeed = 130;  // world units per second, every level
// A held arrow turns the runner at 2 radians per second: at track speed that is this many
// degrees per world unit run.
constexpr float kDegPerUnit = 2.0f * 57.29578f / kTrackSpeed;
constexpr float kWallAngles[] = {-63, -50, -35, -20, 0, 20, 35, 50, 63};  // degrees
constexpr float kJumpLeads[] = {20, 40, 60, 80};  // jump this far before the hit
constexpr float kDashLeads[] = {8, 25};           // dash this far before the hit
constexpr int kBudget = 60;                       // plays per search
// The runner's contact sphere: its centre's distance from the axis on the ground, and its
// radius with a margin.
constexpr float kRunnerHeight = 44.5f;
constexpr float kRunnerReach = 5;

// The lowest level (0-based) each obstacle pattern appears on, by pattern number.
constexpr int kDifficulty[25] = {0,  1,  2,  3,  4,  5,  6,  15, 20, 3,  9,  11, 15,
                                 16, 21, 14, 16, 17, 19, 21, 23, 25, 27, 29, 31};
// The hardest form: an ordinary level on which every pattern appears (every eighth level,
// 7, 15, 23, 31, ..., is a bonus level with a course of its own).
constexpr int kTopLevel = 32;

bool IsBonus(int level) { return (level & 7) == 7; }
int FirstOrdinaryLevel(int difficulty) { return IsBonus(difficulty) ? difficulty + 1 : difficulty; }

// Seeds for the draws the pattern's parts make when first switched on. The first draw after
// each is Range(0, 3) = 0, 1 and 2 in turn (worked out from the generator's algorithm), so a
// barrier stands at each of its three heights and a boulder rolls in each of its three lanes.
constexpr int kSeeds[] = {4, 1, 7};

struct Search {
    bool passed = false;
    Line line;
    Outcome outcome;  // of the passing line, or of the line that got furthest
    int plays = 0;
    std::vector<std::string> tried;  // each play: the line and where it was hit
};

std::string Report(const Line& line, const Outcome& o) {
    char buf[200];
    if (o.passed)
        std::snprintf(buf, sizeof buf, "passed");
    else
        std::snprintf(buf, sizeof buf, "hit %s at %+.1f (wall angle %+.1f, jump phase %.2f%s)",
                      o.first_hit.what.c_str(), o.reached, o.first_hit.angle, o.first_hit.jump,
                      o.first_hit.dashed ? ", dashed" : "");
    return Describe(line) + ": " + buf;
}

// The lines one move longer than `line`, which was hit as `o` says: the moves go before the
// hit, and the line's own moves after that point are dropped.
std::vector<Line> Extensions(const Line& line, const Outcome& o) {
    const ContactProbe::Contact& h = o.first_hit;
    const float hit_at = o.reached;
    auto with = [&](LineEvent e) {
        e.at = 5 * std::round(e.at / 5);  // nearby lines play alike
        Line out;
        for (const LineEvent& old : line)
            if (old.at < e.at) out.push_back(old);
        out.push_back(e);
        return out;
    };
    // Every steer, away from the side the obstacle was on first, the nearest angles first.
    std::vector<float> angles;
    for (float a : kWallAngles)
        if (std::fabs(a - h.angle) >= 10) angles.push_back(a);
    std::stable_sort(angles.begin(), angles.end(), [&](float a, float b) {
        const bool a_towards = (a - h.angle) * h.offset.x > 0;
        const bool b_towards = (b - h.angle) * h.offset.x > 0;
        if (a_towards != b_towards) return !a_towards;
        return std::fabs(a - h.angle) < std::fabs(b - h.angle);
    });
    auto steer = [&](float a) {
        return with({LineEvent::Steer, hit_at - std::fabs(a - h.angle) / kDegPerUnit - 20, a});
    };
    // First, on either side, the nearest angle that clears a sphere round what was hit.
    const float obstacle = h.angle + h.offset.x / kRunnerHeight * 57.29578f;
    const float clear =
        std::asin(std::min(1.0f, (h.reach + kRunnerReach) / kRunnerHeight)) * 57.29578f;
    auto clearing = [&](float side) {
        for (float a : angles)
            if ((a - obstacle) * side >= clear) return a;
        return side * kWallAngles[std::size(kWallAngles) - 1];
    };
    const float away = h.angle >= obstacle ? 1.0f : -1.0f;
    std::vector<Line> out{steer(clearing(away))};
    if (h.jump <= 0) {
        for (float lead : kJumpLeads) out.push_back(with({LineEvent::Press, hit_at - lead, 0}));
    } else if (!h.dashed) {
        for (float lead : kDashLeads) out.push_back(with({LineEvent::Press, hit_at - lead, 0}));
    }
    out.push_back(steer(clearing(-away)));
    for (float a : angles) out.push_back(steer(a));
    return out;
}

class PatternPassable : public LonePatternFixture, public ::testing::WithParamInterface<int> {
  protected:
    Search Find(int level, int pattern, int seed, float run_up) {
        struct Candidate {
            float progress;  // how far its parent got
            int order;       // insertion order, for ties
            Line line;
        };
        auto worse = [](const Candidate& a, const Candidate& b) {
            if (a.progress != b.progress) return a.progress < b.progress;
            return a.order > b.order;
        };
        std::priority_queue<Candidate, std::vector<Candidate>, decltype(worse)> frontier(worse);
        std::set<std::string> seen;
        int order = 0;
        frontier.push({0, order++, {}});
        Search s;
        float best = -1e9f;
        while (!frontier.empty() && s.plays < kBudget) {
            Candidate c = frontier.top();
            frontier.pop();
            if (!seen.insert(Describe(c.line)).second) continue;
            StartWithPattern(level, pattern, seed, run_up);
            const Outcome o = Play(c.line);
            ++s.plays;
            s.tried.push_back(Report(c.line, o));
            if (o.passed) {
                s.passed = true;
                s.line = c.line;
                s.outcome = o;
                return s;
            }
            if (o.reached > best) {
                best = o.reached;
                s.line = c.line;
                s.outcome = o;
            }
            for (Line& next : Extensions(c.line, o))
                frontier.push({o.reached, order++, std::move(next)});
        }
        return s;
    }
};

TEST(PatternPassableSeeds, FirstDrawTakesEachOfThreeValues) {
    for (int i = 0; i < 3; ++i) {
        Random::Global().Seed(kSeeds[i]);
        EXPECT_EQ(Random::Global().Range(0, 3), i) << "seed " << kSeeds[i];
    }
}

// Each pattern on the first ordinary level it appears on and on the top level; each seed on
// both, with the runner meeting the pattern after it has moved for three lengths of time: as
// on a run without a hit (at track speed from before the pattern is switched on, 11.5 s
// before the runner gets there), and from a standstill 700 and 1100 before it, as after a
// hit (a switched-on pattern, at track speed from 530 before it, 6.7 and 9.8 s).
TEST_P(PatternPassable, AloneAtTrackSpeedWithoutAHit) {
    const int pattern = GetParam();
    struct Variant {
        bool top;
        int seed;
        float run_up;
    };
    const Variant variants[] = {
        {false, kSeeds[0], kFromBeforeSwitchOn}, {false, kSeeds[1], 700}, {false, kSeeds[2], 1100},
        {true, kSeeds[1], kFromBeforeSwitchOn},  {true, kSeeds[2], 700},  {true, kSeeds[0], 1100}};
    StartWithPattern(kTopLevel, pattern, kSeeds[0]);
    ASSERT_GT(HittingColliders(), 0) << "pattern " << pattern << " holds nothing that hits";
    for (const Variant& v : variants) {
        const int level = v.top ? kTopLevel : FirstOrdinaryLevel(kDifficulty[pattern]);
        const Search s = Find(level, pattern, v.seed, v.run_up);
        std::string log;
        for (const std::string& t : s.tried) log += "\n  " + t;
        std::printf("pattern %d, level %d, seed %d, run-up %.0f: %s (%d plays)\n", pattern, level,
                    v.seed, v.run_up, Report(s.line, s.outcome).c_str(), s.plays);
        EXPECT_TRUE(s.passed) << "pattern " << pattern << " on level " << level << " (seed "
                              << v.seed << ", run-up " << v.run_up << "): no line passed in "
                              << s.plays << " plays:" << log;
        if (s.passed) {
            EXPECT_GE(s.outcome.entry_speed, kTrackSpeed);  // never slowed down
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPattern, PatternPassable, ::testing::Range(0, 25),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Pattern" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace tr::test
