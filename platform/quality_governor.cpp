/*
 * Gathers frame times into windows of at least a second, judges each window bad or roomy, and
 * moves the quality level one step down or up. Frame fills the window and CloseSecond judges it;
 * true comes back just when the level changed. A level that was left stays closed for a while,
 * which damps swings between two levels.
 */
#include "platform/quality_governor.h"

#include <algorithm>
#include <bit>

namespace tr {

QualityGovernor::QualityGovernor(const QualityGovernorDef& def) : def_(def) {
    // A highest below lowest is raised to it, so levels_ has at least one entry.
    def_.highest = std::max(def_.highest, def_.lowest);
    levels_.resize(static_cast<size_t>(def_.highest - def_.lowest + 1));
    Restart(def_.highest, budget_);
}

void QualityGovernor::Restart(int level, float budget_seconds) {
    level_ = std::clamp(level, def_.lowest, def_.highest);
    budget_ = budget_seconds > 0 ? budget_seconds : 1.0f / 60;
    clock_ = 0;
    window_ = {};
    last_ = {};
    history_ = 0;
    roomy_run_ = 0;
    settling_ = true;
    // The clock restarts at 0, so a closedUntil of -1 leaves every level open.
    for (LevelState& s : levels_) s = {.closedUntil = -1, .coolDown = def_.coolDown};
}

bool QualityGovernor::Closed(int level) const {
    if (level < def_.lowest || level > def_.highest) return true;
    return clock_ < levels_[static_cast<size_t>(level - def_.lowest)].closedUntil;
}

bool QualityGovernor::Frame(float frame_seconds, float busy_seconds) {
    const double frame = std::max(0.0f, frame_seconds);
    const double cap = double(def_.stallCap) * budget_;
    clock_ += frame;
    window_.time += frame;
    ++window_.frames;
    if (frame > double(def_.late) * budget_) ++window_.late;
    // A stall counts in full towards the window's time but only up to the cap in the averages, so
    // one long frame cannot swamp them.
    window_.frame += std::min(frame, cap);
    window_.busy += std::clamp(double(busy_seconds), 0.0, cap);
    return window_.time >= 1.0 && CloseSecond();
}

bool QualityGovernor::CloseSecond() {
    const double frames = window_.frames;
    Second s;
    s.frames = window_.frames;
    s.late = window_.late;
    s.frameMs = float(window_.frame / frames * 1000.0);
    s.busyMs = float(window_.busy / frames * 1000.0);
    const double budget_ms = budget_ * 1000.0;
    s.bad = s.late > def_.lateShare * frames || s.frameMs > def_.slowAverage * budget_ms;
    s.roomy =
        !s.bad && s.late <= def_.roomyLateShare * frames && s.busyMs <= def_.headroom * budget_ms;
    last_ = s;
    window_ = {};
    // The first window after a restart or level change is kept in last_ but does not count towards
    // a move.
    if (settling_) {
        settling_ = false;
        return false;
    }
    // The last three windows as bits, newest lowest: bad, good, bad gives 0b101, a count of 2.
    history_ = ((history_ << 1) | (s.bad ? 1u : 0u)) & 0b111u;
    roomy_run_ = s.roomy ? roomy_run_ + 1 : 0;

    if (std::popcount(history_) >= def_.badToFall && level_ > def_.lowest) {
        LevelState& left = State(level_);
        const bool bounce = clock_ - left.roseAt < def_.bounceWindow;
        // With coolDown 10 and growth 2, a plain fall closes the level for 10 s, the first bounce
        // for 10 and the next for 20; another plain fall goes back to 10.
        if (!bounce) left.coolDown = def_.coolDown;
        left.closedUntil = clock_ + left.coolDown;
        if (bounce) left.coolDown *= def_.coolDownGrowth;  // the next closing is longer
        Change(level_ - 1);
        return true;
    }
    if (roomy_run_ >= def_.roomyToRise && level_ < def_.highest && !Closed(level_ + 1)) {
        State(level_ + 1).roseAt = clock_;
        Change(level_ + 1);
        return true;
    }
    return false;
}

void QualityGovernor::Change(int to) {
    level_ = to;
    // Results from the old level must not count for or against the new one.
    history_ = 0;
    roomy_run_ = 0;
    settling_ = true;
}

}  // namespace tr
