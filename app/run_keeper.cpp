/*
 * Records each level run as replay text while it is played and turns kept text back into steps for
 * a ghost. A level start clears the recording and looks up the level's earlier run. BeforeFrame
 * then stores the input and AfterFrame pairs it with the step the runner took, so the two calls
 * must enclose the game's frame. Keep joins the pieces into one text, held in a map or a file,
 * which Kept parses again and passes through GhostRunOf.
 */
#include "app/run_keeper.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/game_manager.h"
#include "platform/atomic_file.h"
#include "platform/engine.h"
#include "platform/file_aside.h"
#include "platform/log.h"
#include "runner/player_controller.h"
#include "track/level.h"

namespace tr {

namespace fs = std::filesystem;

std::optional<GhostRun> GhostRunOf(const Replay& replay) {
    // Checked before the reserve below: a length of 0 would turn into a huge size there, and an
    // overlong one would claim memory for nothing.
    if (!replay.start || replay.length < 1 || replay.length > RunKeeper::kMaxRunFrames)
        return std::nullopt;
    GhostRun run;
    run.start = *replay.start;
    run.steps.reserve(static_cast<size_t>(replay.length - 1));
    RunnerStep step;
    step.dt = replay.dt;
    size_t next = 0;
    // Frames without a recorded step get a default one that keeps the previous frame time. With
    // length 4 and steps at frames 1 and 3, the ghost gets three steps, the middle one blank but
    // for frame 1's dt.
    for (long frame = 1; frame < replay.length; ++frame) {
        const float dt = step.dt;
        step = {};
        step.dt = dt;
        while (next < replay.steps.size() && replay.steps[next].first < frame) ++next;
        if (next < replay.steps.size() && replay.steps[next].first == frame)
            step = replay.steps[next].second;
        run.steps.push_back(step);
    }
    return run;
}

void RunKeeper::Attach(GameManager& manager, Engine& engine) {
    manager_ = &manager;
    engine_ = &engine;
    manager.OnLevelStarted = [this](int level) { LevelStarted(level); };
    // Only noted here, since the step of the current frame joins the body later, in AfterFrame.
    manager.OnRecordBeaten = [this](int level) { keep_level_ = level; };
}

std::string RunKeeper::PathOf(int level) const {
    return dir_ + "/level-" + std::to_string(ShownLevel(level)) + ".replay";
}

void RunKeeper::LevelStarted(int level) {
    recording_ = true;
    too_long_ = false;
    level_ = level;
    saved_ = ReadSavedGame(engine_->store());
    body_.str({});
    body_.clear();
    start_.clear();
    frames_ = 0;
    keep_level_.reset();
    const PlayerController* runner = manager_->PlayerController.get();
    // Remembers the step already taken, so that AfterFrame does not record it as the first of this
    // run.
    serial_ = runner ? runner->LastStep().serial : 0;
    if (GhostRunner* ghost = manager_->Ghost.get()) {
        std::optional<GhostRun> kept = manager_->GhostsOn ? Kept(level) : std::nullopt;
        if (kept)
            ghost->Begin(std::move(*kept));
        else
            ghost->End();
    }
}

void RunKeeper::AfterFrame() {
    const PlayerController* runner = manager_ ? manager_->PlayerController.get() : nullptr;
    if (recording_ && runner) {
        const PlayerController::TakenStep& taken = runner->LastStep();
        // A new serial means the runner took a step in this frame. Before the first step an
        // unchanged one just means waiting; after it, the first frame without a step ends the
        // recording.
        if (taken.serial != serial_) {
            serial_ = taken.serial;
            if (frames_ == 0) {
                // Frame 0 is the lead-in; the first step's frame time is the replay's.
                std::ostringstream start;
                WriteStartLine(start, taken.before);
                start_ = start.str();
                first_dt_ = last_dt_ = input_.dt;
                last_input_ = InputFrame{};
                last_input_.dt = first_dt_;
                frames_ = 1;
            }
            WriteInputLines(body_, frames_, input_, last_input_);
            WriteStepLine(body_, frames_, taken.step, last_dt_);
            last_input_ = input_;
            // A touch belongs to one frame only, so it must not count as part of the previous
            // input in the next comparison.
            last_input_.touches.clear();
            last_dt_ = taken.step.dt;
            ++frames_;
            // Checked after the lines are added, so the body can pass the limit by one frame. A
            // failed stream reports -1, which the cast makes huge, so it counts as too long too.
            if (static_cast<size_t>(body_.tellp()) > kMaxRunBytes || frames_ >= kMaxRunFrames) {
                // Too long to keep: the record stands, its run is not kept.
                recording_ = false;
                too_long_ = true;
                body_.str({});
            }
        } else if (frames_ > 0) {
            recording_ = false;  // the run is over: the steps stop with it
        }
    }
    // Outside the recording test, because the record may be reported when recording has already
    // stopped.
    if (keep_level_) Keep();
}

void RunKeeper::Keep() {
    const int level = *keep_level_;
    keep_level_.reset();
    if (level != level_ || frames_ == 0 || too_long_) return;
    recording_ = false;
    std::ostringstream text;
    WriteReplayHeader(text, static_cast<int>(ShownLevel(level)), first_dt_, saved_);
    // frames_ includes the lead-in: a run of three steps ends with "end 4", and GhostRunOf gives
    // three steps back.
    text << start_ << body_.str() << "end " << frames_ << "\n";
    if (dir_.empty()) {
        in_memory_[level] = text.str();
        return;
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const std::string path = PathOf(level);
    std::string error;
    if (!WriteFileAtomically(path, text.str(), error)) {
        Log::Warning("the best run of level " + std::to_string(ShownLevel(level)) +
                     " is not kept: " + error);
        return;
    }
    DropOldestKeptRuns(dir_, kMaxTotalBytes, path);
}

void DropOldestKeptRuns(const std::string& dir, uintmax_t max_total, const std::string& keep) {
    struct Kept {
        fs::file_time_type written;
        std::string path;
        uintmax_t size;
    };
    std::vector<Kept> kept;
    uintmax_t total = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // extension() looks at the last dot, so files moved aside, with their suffix after
        // ".replay", are neither counted nor removed.
        if (!entry.is_regular_file(ec) || name.rfind("level-", 0) != 0 ||
            entry.path().extension() != ".replay")
            continue;
        const uintmax_t size = entry.file_size(ec);
        if (ec) continue;
        kept.push_back({entry.last_write_time(ec), entry.path().string(), size});
        total += size;
    }
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        return a.written != b.written ? a.written < b.written : a.path < b.path;
    });
    // With a limit of 32 MB and files of 15, 10 and 12 MB, oldest first, the first goes and 22 MB
    // stay. The spared file counts towards the total, which can therefore stay above the limit.
    for (const Kept& k : kept) {
        if (total <= max_total) break;
        // Compared as text, so `keep` must be spelled the way the directory iterator builds its
        // paths from `dir`.
        if (k.path == keep) continue;
        if (fs::remove(k.path, ec)) total -= k.size;
    }
}

std::optional<GhostRun> RunKeeper::Kept(int level) {
    std::string error;
    std::optional<Replay> replay;
    std::string path;
    if (dir_.empty()) {
        const auto it = in_memory_.find(level);
        if (it == in_memory_.end()) return std::nullopt;
        std::istringstream in(it->second);
        replay = ReadReplay(in, "kept run", error);
    } else {
        path = PathOf(level);
        std::error_code ec;
        if (!fs::exists(path, ec)) return std::nullopt;
        replay = LoadReplay(path, error);
    }
    std::optional<GhostRun> run;
    // The level inside the text must match too, so a file renamed from another level is refused.
    if (replay && replay->level == static_cast<int>(ShownLevel(level))) run = GhostRunOf(*replay);
    if (run) return run;
    if (error.empty()) error = path + ": not the kept run of this level";
    if (path.empty()) {
        in_memory_.erase(level);
        Log::Warning("the kept run is dropped: " + error);
    } else {
        // Once moved, the file is no longer found at the next start, so the warning does not come
        // again.
        const std::string aside = MoveFileAside(path);
        Log::Warning("the kept run does not read (" + error + "); moved aside" +
                     (aside.empty() ? std::string() : " as " + aside));
    }
    return std::nullopt;
}

}  // namespace tr
