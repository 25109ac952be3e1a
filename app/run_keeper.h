#pragma once
// The kept runs: the best run of each level, kept as a replay beside the records, and its
// ghost when the level is played again.
//
// Every level run is recorded in memory from its first step (the input as --record writes
// it, and the runner's steps: replay.h), up to kMaxRunBytes of text. When the run sets its
// level's record, the recording is written as runs/level-N.replay (N as shown) in the data
// directory, through WriteFileAtomically, so a program killed during the write leaves the old
// kept run or the new one, never a broken one. One kept run a level; when the kept runs
// together pass kMaxTotalBytes, the ones written longest ago are dropped first (never the one
// just written). A kept run that does not read is moved aside as
// "level-N.replay.corrupt-<UTC time>" with one warning, and its level plays without a ghost.
// Without a directory (the web page, a replay played back) kept runs last for the session.
//
// At a level start with the Ghosts setting on, the level's kept run drives the ghost.
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "app/replay.h"
#include "runner/ghost_runner.h"

namespace tr {

class Engine;
class GameManager;

class RunKeeper {
  public:
    static constexpr size_t kMaxRunBytes = 4u << 20;  // about 20 minutes at 60 frames a second
    static constexpr uintmax_t kMaxTotalBytes = 32u << 20;  // every kept run together
    static constexpr long kMaxRunFrames = 1L << 20;  // pauses write no lines: frames count too

    // `dir`: where the kept runs are files; empty: in memory.
    explicit RunKeeper(std::string dir) : dir_(std::move(dir)) {}
    // Hooks the game manager's level start and its records.
    void Attach(GameManager& manager, Engine& engine);
    // The input of the frame about to be played, and after it, what the runner did.
    void BeforeFrame(const InputFrame& input) { input_ = input; }
    void AfterFrame();

    // The kept run of a level (0-based) as its ghost takes it, or none (none kept, or a file
    // that does not read: moved aside).
    std::optional<GhostRun> Kept(int level);
    // Where a level's kept run lives (with a directory).
    std::string PathOf(int level) const;

  private:
    void LevelStarted(int level);
    void Keep();

    std::string dir_;
    std::map<int, std::string> in_memory_;  // without a directory: level -> kept run text
    GameManager* manager_ = nullptr;
    Engine* engine_ = nullptr;
    InputFrame input_;

    // The run being recorded.
    bool recording_ = false;
    bool too_long_ = false;
    int level_ = 0;
    SavedGame saved_;
    std::ostringstream body_;  // the frames' lines
    std::string start_;        // the start line
    float first_dt_ = 0;
    InputFrame last_input_;
    float last_dt_ = 0;
    long frames_ = 0;  // frames written, the lead-in frame 0 included
    uint64_t serial_ = 0;
    std::optional<int> keep_level_;  // the record just set, written after its frame
};

// Removes the kept runs (level-N.replay) of `dir` written longest ago (ties: by name) until
// all of them together hold at most `max_total` bytes, sparing `keep`.
void DropOldestKeptRuns(const std::string& dir, uintmax_t max_total, const std::string& keep);

// A replay as a ghost takes it: every frame after the lead-in is a step. None when the replay
// is not a kept run (no start line).
std::optional<GhostRun> GhostRunOf(const Replay& replay);

}  // namespace tr
