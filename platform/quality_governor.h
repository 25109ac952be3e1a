#pragma once
// Automatic quality: which of a range of quality levels holds the display's frame rate,
// judged from the frames actually shown. Plain arithmetic on the frame times it is fed (no
// clock, no device), so synthetic frames drive it exactly as a window does.
//
// It judges whole seconds. Frames are gathered until their times add up to one second; that
// second is then
//   bad    when more than `lateShare` of its frames came later than `late` budgets (20 ms at
//          60 Hz), or its average frame was above `slowAverage` budgets. In the average each
//          frame counts at most `stallCap` budgets, so one loading stall does not spoil a
//          second that was otherwise on time;
//   roomy  when it was not bad, at most `roomyLateShare` of its frames were late, and the
//          machine was busy for at most `headroom` budgets a frame on average: room for the
//          next level up, which costs more.
// It steps one level down once `badToFall` of the last three seconds were bad, and one level
// up after `roomyToRise` roomy seconds in a row. After a start and after every change the
// seconds start afresh, and the first one is not judged: a level's first frames pay for
// compiling and uploading what it draws.
//
// It never goes straight back up to a level it has just left: a level left downwards stays
// closed for its cool-down, `coolDown` seconds at first. Leaving a level within
// `bounceWindow` seconds of rising to it is a bounce, and each bounce makes that level's next
// cool-down `coolDownGrowth` times as long (15 s, 60 s, 240 s, ...), so a machine on the edge
// between two levels tries the higher one less and less often instead of flickering. A level
// that held for longer before it was left is closed for `coolDown` again.
#include <cstddef>
#include <vector>

namespace tr {

struct QualityGovernorDef {
    int lowest = 0;  // the levels it steps between, both included
    int highest = 2;
    float late = 1.2f;             // a frame later than this many budgets is late
    float lateShare = 0.05f;       // more late frames than this share make a second bad
    float slowAverage = 1.05f;     // ... and so does an average frame above this many budgets
    float stallCap = 2.0f;         // budgets one frame counts for at most in the averages
    int badToFall = 2;             // bad seconds among the last three that step down
    float roomyLateShare = 0.02f;  // a roomy second has at most this share of late frames
    float headroom = 0.6f;         // ... and a busy time of at most this many budgets a frame
    int roomyToRise = 3;           // roomy seconds in a row that step up
    float coolDown = 15;           // seconds a level just left stays closed
    float coolDownGrowth = 4;      // the cool-down's factor after each bounce
    float bounceWindow = 60;       // seconds after rising to a level within which leaving it
                                   // again is a bounce
};

class QualityGovernor {
  public:
    // The figures of the last whole second judged.
    struct Second {
        int frames = 0;
        int late = 0;       // frames later than `late` budgets
        float frameMs = 0;  // the average frame, each capped at `stallCap` budgets
        float busyMs = 0;   // the average busy time, capped alike
        bool bad = false;
        bool roomy = false;
    };

    explicit QualityGovernor(const QualityGovernorDef& def = {});

    // Starts again at `level` (clamped to the range) for frames of `budget_seconds` (the
    // display's frame time), forgetting every second and cool-down.
    void Restart(int level, float budget_seconds);
    // One frame shown: `frame_seconds` from the previous frame's start to this one's (what the
    // player sees), `busy_seconds` the part of it the machine was working rather than waiting
    // for the display's pace (pass `frame_seconds` when that is not known). True when this
    // frame closed a second that changed the level.
    bool Frame(float frame_seconds, float busy_seconds);

    int level() const { return level_; }
    float budget() const { return budget_; }
    // Seconds of frames fed since the last Restart.
    double clock() const { return clock_; }
    const Second& lastSecond() const { return last_; }
    // Whether `level` is closed by its cool-down now.
    bool Closed(int level) const;

  private:
    struct LevelState {
        double closedUntil = -1;  // governor clock; a level left downwards stays closed until
        float coolDown = 0;
        double roseAt = -1e9;  // when it was last entered from below
    };
    struct Window {
        double time = 0;
        int frames = 0;
        int late = 0;
        double frame = 0, busy = 0;  // capped sums
    };

    bool CloseSecond();  // true when the level changed
    void Change(int to);
    LevelState& State(int level) { return levels_[static_cast<std::size_t>(level - def_.lowest)]; }

    QualityGovernorDef def_;
    std::vector<LevelState> levels_;
    int level_ = 0;
    float budget_ = 1.0f / 60;
    double clock_ = 0;
    Window window_;
    Second last_;
    unsigned history_ = 0;  // bad seconds, newest in bit 0, the last three kept
    int roomy_run_ = 0;
    bool settling_ = true;  // the first second at a level is not judged
};

}  // namespace tr
