// The fuzz run's rules: each one is broken on purpose by a short made-up sequence of frames,
// and the frames that keep the rules (wins, the double, purchases, a full balance) pass.
#include "app/fuzz_invariants.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>

namespace tr {
namespace {

// Checks the fuzz run's rules twice over: the ring and price formulas against numbers worked by
// hand, and the frame rules against made-up frame sequences. A sequence is a list of small
// functions that edit one FuzzView in place, so whatever a step leaves alone carries over from the
// frame before. The parameterized test hands the starting view to Start, then applies one step and
// calls Check for each frame. Check must return an empty string on each frame except the one the
// sequence marks as broken, where the text must contain the given words.
TEST(FuzzRules, BonusAndPricesWorkedByHand) {
    // T + T * min(T / 50, 4), truncated.
    struct Case {
        // For 25 rings the factor is 0.5, so 37.5 is cut to 37. For 300 the factor 6 is capped at
        // 4, which gives 300 + 1200 = 1500.
        int rings, won;
    } cases[] = {{0, 0}, {1, 1}, {10, 12}, {25, 37}, {50, 100}, {200, 1000}, {300, 1500}};
    for (const Case& c : cases)
        EXPECT_EQ(FuzzInvariants::RingsWithBonus(c.rings), c.won) << c.rings;
    // Skins 0 and 1 cost nothing and 2 to 18 follow 250 times the number, as in 18 * 250 = 4500.
    // Skin 19 leaves that line: 5000, not 4750.
    const int prices[][2] = {{0, 0},     {1, 0},     {2, 500},  {3, 750},
                             {10, 2500}, {18, 4500}, {19, 5000}};
    for (const auto& p : prices) EXPECT_EQ(FuzzInvariants::SkinPrice(p[0]), p[1]) << p[0];
}

// The two free skins are owned from the start, so a sequence that doesn't touch skins breaks no
// ownership rule.
FuzzView Fresh() {
    FuzzView v;
    v.owned[0] = v.owned[1] = 1;
    return v;
}

// The first field marks a level's start; Finished leaves it false and fills in the outcome and the
// rings.
FuzzView::Report Started() { return {true, false, 0}; }
FuzzView::Report Finished(bool won, int rings) { return {false, won, float(rings)}; }

// Frames after a fresh start; each step changes the previous frame's view.
using Step = std::function<void(FuzzView&)>;

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    // Counted from 0. Where a step is broken it is the last one, because a later step would again
    // be expected to give an empty string.
    int broken_at;      // the step that must fail, -1: none
    const char* words;  // in the failure line
    // Comes last with a default, so the sequences that start from an empty balance can leave it
    // out.
    int balance = 0;    // at the start
};

class FuzzRulesSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(FuzzRulesSequence, FailsExactlyWhereTheRuleBreaks) {
    const Sequence& s = GetParam();
    FuzzInvariants rules;
    FuzzView view = Fresh();
    // Has to be set before Start, or the first Check would compare the balance with 0 and see an
    // unexplained jump.
    view.balance = s.balance;
    rules.Start(view);
    for (size_t i = 0; i < s.steps.size(); ++i) {
        // Reports belong to a single frame. Left in place, the start report of one step would be
        // seen again on the next frame.
        view.reports.clear();
        s.steps[i](view);
        const std::string why = rules.Check(view);
        if (int(i) == s.broken_at) {
            EXPECT_NE(why.find(s.words), std::string::npos) << s.name << ": '" << why << "'";
        } else {
            EXPECT_EQ(why, "") << s.name << " step " << i;
        }
    }
}

// Resets distance and rings together with the start report, which is what lets the distance drop
// from 800 to 0 between two runs.
const Step kStart = [](FuzzView& v) {
    v.reports.push_back(Started());
    v.in_menu = false;
    v.game_started = true;
    v.game_over = false;
    v.distance = 0;
    v.run_rings = 0;
};
// Leaves game_started and game_over alone, so the same step serves for a frame within a run and
// for one after its end.
Step Run(float distance, int rings) {
    return [=](FuzzView& v) {
        v.in_menu = false;
        v.distance = distance;
        v.run_rings = rings;
    };
}
// The runner on a menu course at `distance`, out of the level.
Step Menu(float distance) {
    return [=](FuzzView& v) {
        v.in_menu = true;
        v.distance = distance;
        v.run_rings = 0;
    };
}
// The report takes its rings from the last Run step, so it agrees with the view. The balance is
// the caller's, which lets a sequence claim a wrong total.
Step End(bool won, int balance_after) {
    return [=](FuzzView& v) {
        v.reports.push_back(Finished(won, v.run_rings));
        v.game_started = false;
        v.game_over = true;
        v.balance = balance_after;
    };
}
Step Balance(int b) {
    return [=](FuzzView& v) { v.balance = b; };
}
// Also puts the skin on. Ownership is set in the same step, so the rule that the worn skin is
// owned holds and the price alone is tested.
Step Buy(int skin, int balance_after) {
    return [=](FuzzView& v) {
        v.owned[size_t(skin)] = 1;
        v.skin_in_use = skin;
        v.balance = balance_after;
    };
}

// The balance cases can be followed by hand. A win with 10 rings pays 12, one double makes that
// 24, and 36 would be a second double. From INT_MAX - 7 the same 12 would pass the largest int by
// 5: stopping at INT_MAX is allowed, while INT_MIN + 4 is what wrapping round would give.
INSTANTIATE_TEST_SUITE_P(
    Frames, FuzzRulesSequence,
    ::testing::Values(
        Sequence{
            "a won run, its double, a purchase",
            {kStart, Run(500, 200), Run(900, 200), End(true, 1000), Balance(2000), Buy(4, 1000)},
            -1,
            ""},
        Sequence{"a win adds only the bonus total",
                 {kStart, Run(10, 10), End(true, 10)},
                 2,
                 "balance went from 0 to 10 where the rules allow 12"},
        Sequence{"the double only once",
                 {kStart, Run(10, 10), End(true, 12), Balance(24), Balance(36)},
                 4,
                 "balance went from 24 to 36"},
        Sequence{"the double and a restart in one frame",
                 {kStart, Run(10, 10), End(true, 12),
                  [](FuzzView& v) {
                      // The start resets the run but not the balance, so the double of 12 to 24
                      // lands in the new run's first frame. It counts as used from then on, hence
                      // the failure at 36.
                      kStart(v);
                      v.balance = 24;
                  },
                  Run(5, 0), End(false, 24), Balance(36)},
                 6,
                 "balance went from 24 to 36"},
        Sequence{"no double after a loss",
                 {Balance(0), kStart, Run(10, 10), End(false, 0), Balance(12)},
                 4,
                 "balance"},
        Sequence{"a lost run adds nothing", {kStart, Run(10, 10), End(false, 5)}, 2, "balance"},
        Sequence{"a skin at its price", {Buy(3, 250)}, -1, "", 1000},
        Sequence{"a skin at the wrong price", {Buy(3, 500)}, 0, "allow 250", 1000},
        Sequence{"a skin the balance does not cover",
                 {Buy(3, 0)},
                 0,
                 "skin 3 was bought for 750 rings from a balance of 749",
                 749},
        Sequence{"a full balance stops at the largest int",
                 {kStart, Run(10, 10), End(true, INT_MAX)},
                 -1,
                 "",
                 INT_MAX - 7},
        Sequence{"a full balance does not wrap",
                 {kStart, Run(10, 10), End(true, INT_MIN + 4)},
                 2,
                 "fell to",
                 INT_MAX - 7},
        Sequence{
            "the run's rings never below zero", {kStart, Run(10, -1)}, 1, "run's rings fell to -1"},
        Sequence{"the distance never falls in a run",
                 {kStart, Run(100, 0), Run(99.5f, 0)},
                 2,
                 "distance fell from 100 to 99.5"},
        Sequence{"a new run starts from its own start",
                 {kStart, Run(800, 3), End(false, 0), kStart, Run(4, 0)},
                 -1,
                 ""},
        Sequence{"the distance may not fall after the run ended",
                 {kStart, Run(800, 3), End(false, 0), Run(700, 3)},
                 3,
                 "distance fell"},
        Sequence{
            "a run left for the main menu: the menu course starts over",
            {kStart, Run(800, 3), End(false, 0), Menu(40), Menu(900), Menu(40), kStart, Run(5, 0)},
            -1,
            ""},
        Sequence{"no menu course before the run's end",
                 {kStart, Run(800, 3), Menu(40)},
                 2,
                 "menu course in a run that has not ended"},
        Sequence{"back in a level the distance may not fall again",
                 {kStart, Run(800, 3), End(false, 0), Menu(40), Run(30, 0)},
                 4,
                 "distance fell from 40 to 30"},
        Sequence{"one end a run",
                 {kStart, Run(8, 3), End(false, 0),
                  [](FuzzView& v) { v.reports.push_back(Finished(false, 3)); }},
                 3,
                 "second level-finished"},
        Sequence{"a game over comes with its report",
                 {kStart, [](FuzzView& v) { v.game_over = true; }},
                 1,
                 "without its level-finished"},
        Sequence{
            "the angle within 63 degrees",
            {[](FuzzView& v) { v.rotation = -1.0995574f; }, [](FuzzView& v) { v.rotation = 1.1f; }},
            1,
            "beyond 63 degrees"},
        Sequence{"the time scale 0 or 1",
                 {[](FuzzView& v) { v.time_scale = 0; }, [](FuzzView& v) { v.time_scale = 1; },
                  [](FuzzView& v) { v.time_scale = 0.5f; }},
                 2,
                 "time scale is 0.5"},
        Sequence{"skins stay owned",
                 {[](FuzzView& v) { v.owned[1] = 0; }},
                 0,
                 "skin 1 is no longer owned"},
        Sequence{"the skin worn is owned",
                 {[](FuzzView& v) { v.skin_in_use = 4; }},
                 0,
                 "skin worn, 4, is not owned"},
        Sequence{"the best level never falls",
                 {[](FuzzView& v) { v.best_round = 3; }, [](FuzzView& v) { v.best_round = 2; }},
                 1,
                 "best level fell from 3 to 2"}),
    [](const ::testing::TestParamInfo<Sequence>& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so spaces and
        // punctuation are dropped. Two names that differ in nothing else would collide.
        std::string name;
        // The cast matters because isalnum is undefined for a negative char.
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
}  // namespace tr
