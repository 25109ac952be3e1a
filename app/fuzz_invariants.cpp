/*
 * Compares each frame's view of the game with the one before and returns the first broken rule as
 * text, or an empty string. Start sets the view to compare with and has to come before the first
 * Check. Check tests the plain limits, then the balance, then follows the run through its reports.
 * The state of the run and of the doubling offer is kept between calls, so frames must be given in
 * order and without gaps.
 */
#include "app/fuzz_invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tr {
namespace {

constexpr double kMaxAngle = 63.0 * 3.14159265358979 / 180.0;
constexpr double kAngleSlack = 1e-6;  // the game keeps the limit as a float
// Held in 64 bits, so that adding a win to a nearly full balance cannot overflow before it is
// capped.
constexpr int64_t kMaxBalance = std::numeric_limits<int>::max();

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

}  // namespace

// Skins 0 and 1 are free and the last one costs 5000. Between them the price climbs by 250: skin 2
// costs 500, skin 3 costs 750.
int FuzzInvariants::SkinPrice(int skin) {
    if (skin < 2) return 0;
    if (skin == FuzzView::kSkins - 1) return 5000;
    return 500 + 250 * (skin - 2);
}

// The bonus factor grows with the rings and stops at 4. 25 rings give 25 + 25 * 0.5 = 37.5, cut to
// 37; 200 give 1000. The balance is compared for equality, so the float arithmetic and the cut
// matter.
int FuzzInvariants::RingsWithBonus(int rings) {
    const float t = static_cast<float>(rings);
    return static_cast<int>(t + t * std::min(t / 50.0f, 4.0f));
}

void FuzzInvariants::Start(const FuzzView& view) {
    last_ = view;
    last_.reports.clear();
}

std::string FuzzInvariants::Check(const FuzzView& view) {
    std::string broken;
    // Keeps the first reason. Later tests still run, so the counts and the run's state stay up to
    // date.
    auto fail = [&](const std::string& why) {
        if (broken.empty()) broken = why;
    };
    if (view.run_rings < 0) fail("the run's rings fell to " + std::to_string(view.run_rings));
    if (view.balance < 0) fail("the ring balance fell to " + std::to_string(view.balance));
    if (!std::isfinite(view.rotation) || std::fabs(view.rotation) > kMaxAngle + kAngleSlack)
        fail("the runner's angle is " + Num(view.rotation) + " rad, beyond 63 degrees");
    if (view.time_scale != 0 && view.time_scale != 1)
        fail("the time scale is " + Num(view.time_scale));
    for (int i = 0; i < FuzzView::kSkins; ++i)
        if (last_.owned[size_t(i)] > 0 && view.owned[size_t(i)] <= 0)
            fail("skin " + std::to_string(i) + " is no longer owned");
    // The range is tested first, because the lookup in owned would otherwise go out of bounds.
    if (view.skin_in_use < 0 || view.skin_in_use >= FuzzView::kSkins ||
        view.owned[size_t(view.skin_in_use)] <= 0)
        fail("the skin worn, " + std::to_string(view.skin_in_use) + ", is not owned");
    if (view.best_round < last_.best_round)
        fail("the best level fell from " + std::to_string(last_.best_round) + " to " +
             std::to_string(view.best_round));

    const std::string balance = CheckBalance(view);
    if (!balance.empty()) fail(balance);

    // Runs: the reports in their order, then the frame's game over.
    bool started = false;
    int ended = 0;
    for (const FuzzView::Report& r : view.reports) {
        if (r.started) {
            started = true;
            in_run_ = true;
            ends_in_run_ = 0;
            game_overs_in_run_ = 0;
            ++counts_.runs;
            continue;
        }
        ++ended;
        if (!in_run_) fail("a level-finished report without a level started");
        if (++ends_in_run_ > 1) fail("a second level-finished report in one run");
        ++(r.completed ? counts_.won : counts_.lost);
    }
    // Acts on the frame where the game over appears, not while it stays up. The finished report
    // must be among the reports of that same frame.
    if (view.game_over && !last_.game_over) {
        if (++game_overs_in_run_ > 1) fail("a second game over in one run");
        if (ended == 0) fail("a game over without its level-finished report");
    }
    if (!std::isfinite(view.distance)) fail("the runner's distance is " + Num(view.distance));
    // A frame that starts a run is left out here and below, since its distance belongs to a new
    // course.
    if (in_run_ && !started && view.in_menu && ends_in_run_ == 0)
        fail("the runner is on a menu course in a run that has not ended");
    if (in_run_ && !started && !view.in_menu && view.distance < last_.distance)
        fail("the runner's distance fell from " + Num(last_.distance) + " to " +
             Num(view.distance) + " within a run");

    // Comes last, as the tests above and CheckBalance need the previous view.
    last_ = view;
    last_.reports.clear();
    return broken;
}

// Works out the balance the rules allow: the last one plus wins, minus skins bought, with one
// doubling of the latest win accepted.
std::string FuzzInvariants::CheckBalance(const FuzzView& view) {
    int64_t expected = last_.balance;
    // The double may come before a new run's start in the same frame (a tap on it and Space,
    // which restarts from the round-over screen, are read by different parts of the frame).
    bool could_double = can_double_;
    for (const FuzzView::Report& r : view.reports) {
        // A new start or a loss withdraws the offer for later frames, while could_double still
        // allows it in this one.
        if (r.started || !r.completed) {
            can_double_ = false;
            continue;
        }
        won_rings_ = RingsWithBonus(static_cast<int>(r.score));
        expected = std::min(kMaxBalance, expected + won_rings_);
        can_double_ = could_double = true;
    }
    for (int i = 0; i < FuzzView::kSkins; ++i) {
        // A skin owned now but not before counts as bought. Wins are added first, so rings won in
        // this frame can pay for it.
        if (last_.owned[size_t(i)] > 0 || view.owned[size_t(i)] <= 0) continue;
        const int price = SkinPrice(i);
        if (expected < price)
            return "skin " + std::to_string(i) + " was bought for " + std::to_string(price) +
                   " rings from a balance of " + std::to_string(expected);
        expected -= price;
        ++counts_.purchases;
    }
    if (view.balance == expected) return "";
    // From 100, a win of 25 rings allows 137, or 174 once doubled. Clearing the flag makes a
    // second doubling of the same win a broken rule.
    if (could_double && view.balance == std::min(kMaxBalance, expected + won_rings_)) {
        can_double_ = false;
        ++counts_.doubled;
        return "";
    }
    return "the ring balance went from " + std::to_string(last_.balance) + " to " +
           std::to_string(view.balance) + " where the rules allow " + std::to_string(expected) +
           (could_double ? " or " + std::to_string(std::min(kMaxBalance, expected + won_rings_))
                         : "");
}

}  // namespace tr
