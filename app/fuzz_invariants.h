#pragma once
// What must hold after every frame of a fuzz run, whatever the player pressed (--fuzz).
//
// The checks see the game as a FuzzView taken after each frame: the runner, the balance,
// the skins, the time scale and the analytics reports of that frame. A run is what lies
// between two level-started reports. After every frame:
//   - the run's rings and the balance are never negative;
//   - the runner's angle stays within 63 degrees of the tunnel's bottom;
//   - its track distance never falls within a run, unless the run has ended and the runner
//     is back on a menu course (a run left for the main menu); no menu course comes back
//     before the run's end;
//   - a run ends at most once (one level-finished report, one game over);
//   - the time scale is 0 or 1;
//   - skins once owned stay owned, the skin worn is owned, the best level never falls;
//   - the balance moves only by the game's rules: a won run adds its rings with their bonus
//     (T + T * min(T / 50, 4), truncated, T the run's rings), the double-rings button adds
//     the same once more after a win, a skin bought takes its price (0, 0, then 500 rising
//     by 250 a skin to 4500, and 5000 for the last) and only from a balance that covers it;
//     the balance stops at the largest int instead of wrapping.
// The rules are written out here on their own, not taken from the code they check.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tr {

struct FuzzView {
    struct Report {
        bool started;    // level_started; else level_finished
        bool completed;  // a won run
        float score;     // the run's rings
    };
    static constexpr int kSkins = 20;

    bool game_started = false;
    bool game_over = false;
    int balance = 0;
    int run_rings = 0;
    float rotation = 0;  // radians
    float distance = 0;
    bool in_menu = false;  // the runner glides along a menu course
    float time_scale = 1;
    int best_round = 0;
    int skin_in_use = 0;
    std::array<int, kSkins> owned{};
    std::vector<Report> reports;  // this frame's, in order
};

class FuzzInvariants {
  public:
    // The price of a skin and the rings a won run of `rings` adds, by the game's rules.
    static int SkinPrice(int skin);
    static int RingsWithBonus(int rings);

    // The state the checks start from (the first frame of the game, its reports left to
    // the Check of the same frame).
    void Start(const FuzzView& view);
    // Empty when the frame kept every rule, else what it broke, in one line.
    std::string Check(const FuzzView& view);

    struct Counts {
        long runs = 0, won = 0, lost = 0, purchases = 0, doubled = 0;
    };
    const Counts& counts() const { return counts_; }

  private:
    std::string CheckBalance(const FuzzView& view);

    FuzzView last_;
    bool in_run_ = false;
    int ends_in_run_ = 0;
    int game_overs_in_run_ = 0;
    bool can_double_ = false;  // a won run's double-rings button may still be pressed
    int won_rings_ = 0;        // what that run added
    Counts counts_;
};

}  // namespace tr
