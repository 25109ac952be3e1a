// Kept runs and their ghosts: a record writes the run beside the records, the ghost of it
// takes the recorded run again frame for frame to the same distance, and the live run is the
// same with a ghost, without one and with the switch off. Damaged kept runs are moved aside;
// the kept runs together stay within their bound, the oldest dropped first.
#include "app/run_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/autopilot.h"
#include "app/game_app.h"
#include "app/run_fingerprint.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/test_dir.h"
#include "ui/ui_controller.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where a runner stands after a frame: its motion and its figure's place (the ghost does not
// rise along the bonus bricks, so its place is the runner's only up to the finish).
struct Pose {
    float distance, rotation, jump, speed;
    Vec3 position;
    bool finishing;
    bool operator==(const Pose&) const = default;
    bool SameMotion(const Pose& o) const {
        return distance == o.distance && rotation == o.rotation && jump == o.jump &&
               speed == o.speed;
    }
};

Pose PoseOf(const RunnerMotion& m, const Vec3& position, bool finishing) {
    return {m.Distance, m.Rotation, m.JumpTime, m.Speed, position, finishing};
}

struct Played {
    std::vector<Pose> runner;        // after each frame
    std::vector<uint64_t> states;    // the game's state after each frame
    std::vector<long> step_frames;   // the frames in which the live runner took a step
    std::vector<Pose> ghost;         // after each frame in which the ghost took steps
    std::vector<long> ghost_frames;  // those frames
    size_t ghost_steps = 0;
    bool ghost_shown = false;
};

// The pilot plays level 2 once in a fresh game on `data_dir`, with the kept runs of
// `kept_runs`, if any.
Played PlayLevelTwo(const fs::path& data_dir, bool ghosts_on, const fs::path& kept_runs = {}) {
    if (!kept_runs.empty()) {
        fs::create_directories(data_dir / "runs");
        fs::copy(kept_runs, data_dir / "runs", fs::copy_options::recursive);
    }
    Options options;
    options.headless = options.no_render = options.autoplay = true;
    options.level = 2;
    options.dataDir = data_dir.string();
    GameApp app(options);
    EXPECT_TRUE(app.Init());
    GameManager& manager = Archon::Instance().GameManager();
    if (!ghosts_on) Archon::Instance().UIController().ToggleGhostsPressed();
    const PlayerController& runner = *manager.PlayerController;
    const GhostRunner& ghost = *manager.Ghost;
    Played played;
    uint64_t serial = runner.LastStep().serial;
    for (long frame = 0; frame < 6000 && app.runsEnded() == 0; ++frame) {
        app.engine().input().BeginFrame();
        app.Frame(1.0f / 60.0f);
        played.runner.push_back(
            PoseOf(runner.Motion(), runner.transform().position(), runner.IsWinSequence()));
        played.states.push_back(RunFingerprint(app.engine()));
        if (runner.LastStep().serial != serial) played.step_frames.push_back(frame);
        serial = runner.LastStep().serial;
        played.ghost_shown = played.ghost_shown || ghost.gameObject().activeSelf();
        if (ghost.StepsTaken() != played.ghost_steps) {
            played.ghost_steps = ghost.StepsTaken();
            played.ghost.push_back(
                PoseOf(ghost.Motion(), ghost.transform().position(), ghost.Finishing()));
            played.ghost_frames.push_back(frame);
        }
    }
    EXPECT_EQ(app.runsEnded(), 1);
    return played;
}

class KeptRun : public test::TestDirFixture {
  protected:
    KeptRun() : TestDirFixture("tr-kept-") {}
    void SetUp() override {
        TestDirFixture::SetUp();
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        TestDirFixture::TearDown();
    }
};

TEST_F(KeptRun, TheGhostTakesTheRecordedRunFrameByFrameAndTheLiveRunStaysTheSame) {
    // Each game starts from nothing saved, so only the kept run differs between them.
    const fs::path kept_runs = dir / "a" / "runs", kept = kept_runs / "level-2.replay";
    // The first win sets the record and keeps the run.
    const Played first = PlayLevelTwo(dir / "a", true);
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_FALSE(first.ghost_shown) << "no run was kept before it";
    const std::string kept_text = Read(kept);
    ASSERT_GT(first.step_frames.size(), 1000u);

    // The same run again, with its ghost: the live run goes exactly as before ...
    const Played with_ghost = PlayLevelTwo(dir / "b", true, kept_runs);
    EXPECT_TRUE(with_ghost.ghost_shown);
    EXPECT_EQ(with_ghost.states, first.states)
        << "the live run parted from the one without a ghost";
    EXPECT_EQ(with_ghost.runner, first.runner);
    EXPECT_EQ(Read(dir / "b" / "runs" / "level-2.replay"), kept_text)
        << "its record (a fresh one) keeps the same run again";
    // ... and the ghost stands where the recorded runner stood, in the same frames, to its end.
    EXPECT_EQ(with_ghost.ghost_steps, first.step_frames.size());
    EXPECT_EQ(with_ghost.ghost_frames, first.step_frames);
    ASSERT_EQ(with_ghost.ghost.size(), with_ghost.ghost_frames.size());
    int placed = 0;
    for (size_t i = 0; i < with_ghost.ghost.size(); ++i) {
        const long frame = with_ghost.ghost_frames[i];
        const Pose& ran = first.runner[static_cast<size_t>(frame)];
        ASSERT_TRUE(with_ghost.ghost[i].SameMotion(ran))
            << "the ghost parted from its run in frame " << frame;
        if (ran.finishing) continue;
        ASSERT_EQ(with_ghost.ghost[i], ran) << "the ghost stood elsewhere in frame " << frame;
        ++placed;
    }
    EXPECT_GT(placed, 1500);
    ASSERT_FALSE(with_ghost.ghost.empty());
    EXPECT_EQ(with_ghost.ghost.back().distance,
              first.runner[static_cast<size_t>(first.step_frames.back())].distance);

    // The switch off: no ghost, and the same live run again.
    const Played without = PlayLevelTwo(dir / "c", false, kept_runs);
    EXPECT_FALSE(without.ghost_shown);
    EXPECT_EQ(without.ghost_steps, 0u);
    EXPECT_EQ(without.states, first.states);
}

// A run that hits things (each hit stops the runner), steers and dashes, written as a kept
// run is and read back: its ghost, in a game played differently, still goes where it went.
TEST_F(KeptRun, TheGhostFollowsARunThatWasStoppedByHits) {
    Options options;
    options.headless = options.no_render = true;
    options.level = 3;
    std::vector<Pose> ran;
    std::vector<PlayerController::TakenStep> taken;
    std::vector<long> step_frames;
    {
        options.dataDir = (dir / "a").string();
        GameApp app(options);
        ASSERT_TRUE(app.Init());
        Autopilot pilot;
        const PlayerController& runner = *Archon::Instance().GameManager().PlayerController;
        uint64_t serial = runner.LastStep().serial;
        // The pilot gathers rings; then jumps and dashes, held turns, and whatever comes.
        for (long frame = 0; frame < 4000 && app.runsEnded() == 0; ++frame) {
            Input& input = app.engine().input();
            input.BeginFrame();
            if (frame < 700) {
                pilot.Feed(app.engine());
            } else {
                input.SetKey(Key::Space, frame % 45 == 0 || frame % 45 == 12);
                input.SetKey(Key::Left, frame % 120 < 20);
                input.SetKey(Key::Right, frame % 120 >= 60 && frame % 120 < 75);
            }
            app.Frame(1.0f / 60.0f);
            ran.push_back(
                PoseOf(runner.Motion(), runner.transform().position(), runner.IsWinSequence()));
            if (runner.LastStep().serial != serial) {
                taken.push_back(runner.LastStep());
                step_frames.push_back(frame);
            }
            serial = runner.LastStep().serial;
        }
    }
    ASSERT_FALSE(taken.empty());
    std::ostringstream text;
    WriteReplayHeader(text, 3, taken[0].step.dt, {});
    WriteStartLine(text, taken[0].before);
    int hits = 0, steered = 0;
    for (size_t i = 0; i < taken.size(); ++i) {
        WriteStepLine(text, static_cast<long>(i + 1), taken[i].step,
                      i ? taken[i - 1].step.dt : taken[0].step.dt);
        hits += taken[i].step.hit;
        steered += taken[i].step.steered;
    }
    text << "end " << taken.size() + 1 << "\n";
    ASSERT_GE(hits, 1) << "the run must have been stopped by a hit";
    ASSERT_GT(steered, 100);
    std::istringstream in(text.str());
    std::string error;
    const std::optional<Replay> replay = ReadReplay(in, "kept", error);
    ASSERT_TRUE(replay) << error;
    std::optional<GhostRun> run = GhostRunOf(*replay);
    ASSERT_TRUE(run);

    // The pilot plays the level this time, with that run's ghost.
    options.dataDir = (dir / "b").string();
    options.autoplay = true;
    GameApp app(options);
    ASSERT_TRUE(app.Init());
    GameManager& manager = Archon::Instance().GameManager();
    GhostRunner& ghost = *manager.Ghost;
    size_t compared = 0, hits_passed = 0;
    for (long frame = 0; frame < 4000 && app.runsEnded() == 0; ++frame) {
        app.engine().input().BeginFrame();
        app.Frame(1.0f / 60.0f);
        if (frame == 0) ghost.Begin(std::move(*run));  // the level has just started
        if (ghost.StepsTaken() == compared) continue;
        compared = ghost.StepsTaken();
        ASSERT_EQ(frame, step_frames[compared - 1]) << "a step late or early";
        const Pose now = PoseOf(ghost.Motion(), ghost.transform().position(), ghost.Finishing());
        const Pose& then = ran[static_cast<size_t>(frame)];
        ASSERT_TRUE(now.SameMotion(then)) << "the ghost parted from its run in frame " << frame;
        if (!then.finishing) {
            ASSERT_EQ(now, then) << "the ghost stood elsewhere in frame " << frame;
        }
        for (size_t i = hits_passed; i < compared; ++i) hits_passed += taken[i].step.hit;
    }
    EXPECT_GE(hits_passed, 1u) << "the comparison must reach past a hit";
    EXPECT_GT(compared, 800u);
}

TEST_F(KeptRun, AKeptRunPlaysBackAsAReplayToTheSameResult) {
    // Levels 1 to 3 in one game: the later ones start from the round-over screen.
    const fs::path game = dir / "game";
    const test::ProgramResult played = test::RunProgram(
        "--headless --no-render --autoplay --level 1 --runs 3 --frames 30000 --data-dir " +
        game.string());
    ASSERT_EQ(played.code, 0) << played.err;
    std::istringstream lines(played.out);
    int checked = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("result ", 0) != 0) continue;
        const int level = std::stoi(line.substr(line.find("level=") + 6));
        const fs::path kept = game / "runs" / ("level-" + std::to_string(level) + ".replay");
        ASSERT_TRUE(fs::exists(kept)) << line;
        const test::ProgramResult again =
            test::RunProgram("--replay " + kept.string() + " --data-dir " + (dir / "b").string());
        ASSERT_EQ(again.code, 0) << again.err;
        // The same outcome, rings and distance; frames count from the kept run's start.
        const std::string want = line.substr(0, line.find(" frame="));
        EXPECT_NE(again.out.find(want + " frame="), std::string::npos) << want << "\n" << again.out;
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

TEST_F(KeptRun, StepsReadBackAsTheyWereTaken) {
    // Each differs from the one before in one way; the defaults write no line.
    const float dt = 1.0f / 60.0f;
    const std::vector<RunnerStep> steps = {
        {dt, false, 0, 0, false},    {dt, true, 2.0f, 0, false},  {dt, false, 0, 1, false},
        {dt, false, 0, 0, true},     {0, false, 0, 0, false},     {0, true, 0.72f, 0, false},
        {0.05f, false, 0, 2, false}, {0.05f, false, 0, 0, false}, {dt, true, -1.5f, 1, true},
    };
    RunnerMotion start;
    start.Distance = 40;
    start.JumpTime = 0.25f;
    start.DashTime = -1;
    start.AllowDash = false;
    std::ostringstream text;
    WriteReplayHeader(text, 7, dt, {});
    WriteStartLine(text, start);
    float last_dt = dt;
    for (size_t i = 0; i < steps.size(); ++i) {
        WriteStepLine(text, static_cast<long>(i + 1), steps[i], last_dt);
        last_dt = steps[i].dt;
    }
    text << "end " << steps.size() + 1 << "\n";
    std::istringstream in(text.str());
    std::string error;
    const std::optional<Replay> replay = ReadReplay(in, "kept", error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->steps.size(), 7u)
        << "a line for each step but the first and the last plain one";
    const std::optional<GhostRun> run = GhostRunOf(*replay);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->steps, steps);
    EXPECT_EQ(run->start.Distance, 40);
    EXPECT_EQ(run->start.JumpTime, 0.25f);
    EXPECT_FALSE(run->start.AllowDash);
}

TEST_F(KeptRun, AKeptRunThatDoesNotReadIsMovedAsideOnce) {
    const std::string good =
        "tunnel-runner replay 1\nversion 0.1.0\nlevel 4\ndt 0.02\nstart 40 0 0 0 0 0 -1 yes\n"
        "3 step 0.02 1.5 1 -\nend 9\n";
    const struct {
        const char* what;
        std::string text;
        bool reads;
    } cases[] = {
        {"a kept run", good, true},
        {"cut short in the write", good.substr(0, good.size() / 2), false},
        {"not a replay", std::string(300, '\x7f'), false},
        {"another level's run",
         "tunnel-runner replay 1\nversion 0.1.0\nlevel 5\ndt 0.02\n"
         "start 40 0 0 0 0 0 -1 yes\nend 9\n",
         false},
        {"a replay without the runner's steps",
         "tunnel-runner replay 1\nversion 0.1.0\nlevel 4\ndt 0.02\nend 9\n", false},
        {"an empty file", "", false},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir / "runs");
        fs::create_directories(dir / "runs");
        RunKeeper keeper((dir / "runs").string());
        const std::string path = keeper.PathOf(3);
        std::ofstream(path, std::ios::binary) << c.text;
        test::LogCapture log;
        const std::optional<GhostRun> run = keeper.Kept(3);
        EXPECT_EQ(run.has_value(), c.reads) << c.what;
        EXPECT_EQ(fs::exists(path), c.reads) << c.what;
        EXPECT_EQ(log.Count("warning: the kept run does not read"), c.reads ? 0 : 1) << c.what;
        int aside = 0;
        for (const auto& e : fs::directory_iterator(dir / "runs"))
            aside += e.path().filename().string().rfind("level-4.replay.corrupt-", 0) == 0;
        EXPECT_EQ(aside, c.reads ? 0 : 1) << c.what;
        if (run) {
            ASSERT_EQ(run->steps.size(), 8u) << c.what;
            EXPECT_EQ(run->steps[2], (RunnerStep{0.02f, true, 1.5f, 1, false}));
            EXPECT_EQ(run->steps[3], (RunnerStep{0.02f, false, 0, 0, false}));
        }
        EXPECT_EQ(keeper.Kept(3).has_value(), c.reads) << c.what << ": gone, or read again";
    }
}

TEST_F(KeptRun, TheOldestKeptRunsGoFirstWhenAllTogetherPassTheBound) {
    const fs::path runs = dir / "runs";
    fs::create_directories(runs);
    const auto now = fs::file_time_type::clock::now();
    // level-1 was written first, level-5 last; the other files are not kept runs.
    for (int level = 1; level <= 5; ++level) {
        const fs::path p = runs / ("level-" + std::to_string(level) + ".replay");
        std::ofstream(p) << std::string(100, 'x');
        fs::last_write_time(p, now - std::chrono::hours(10 - level));
    }
    std::ofstream(runs / "level-6.replay.tmp") << std::string(1000, 'x');
    std::ofstream(runs / "notes.txt") << std::string(1000, 'x');
    // 500 bytes of kept runs, 250 allowed, level-1 just written: 2, 3 and 4 go.
    DropOldestKeptRuns(runs.string(), 250, (runs / "level-1.replay").string());
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(runs)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"level-1.replay", "level-5.replay",
                                              "level-6.replay.tmp", "notes.txt"}));
    DropOldestKeptRuns(runs.string(), 250, (runs / "level-5.replay").string());
    EXPECT_TRUE(fs::exists(runs / "level-1.replay")) << "within the bound: nothing goes";
}

}  // namespace
}  // namespace tr
