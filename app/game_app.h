#pragma once
// The application: sets up the data directory, the log, the engine and its devices,
// builds the scene and runs the frames, headless or in a window (both through the SDL front
// end, which renders; headless runs go on without pictures if no GL context can be made).
//
// Start-up, in this order: data directory -> log file -> engine -> store -> analytics ->
// settings -> scene; the run opens the front end (window or offscreen surface, GL context,
// renderer). Shutdown: progress is saved (if it was loaded), the front end closes, then the
// engine goes.
#include <memory>
#include <string>

#include "app/options.h"

namespace tr {

class Autopilot;
class Engine;
class ReplayWriter;
struct InputFrame;
struct Replay;

class GameApp {
  public:
    explicit GameApp(Options options);
    ~GameApp();

    // Prepares everything up to and including the scene. False on a fatal error (message
    // on stderr already). For a replay, the saved game is the one it records, in memory.
    bool Init(const Replay* replay = nullptr);
    // One frame of `dt` seconds; starts the requested level after the scene's first frame.
    // Each run that ends prints one result line on stdout (see PrintResult).
    void Frame(float dt);
    // One frame of recorded input instead of the keyboard's and the pilot's.
    void ReplayFrame(const InputFrame& input);
    // A clean quit: saves the progress if it changed since the last save.
    void Quit();
    // Ends the --record file: false, said in one line, when any of it could not be written
    // (the run's exit code is then 1).
    bool FinishRecording();
    // Saves the progress if it changed since the last save (a web page going hidden may
    // never come back).
    void SaveProgress();
    // The game was interrupted (its page hidden, its window minimised, its picture lost):
    // saves the progress and stops a run in play at the pause panel, as a phone game does.
    void Interrupt();
    // Runs the headless loop: --frames frames (default kDefaultHeadlessFrames) of --dt,
    // rendered offscreen; --screenshot writes the last one. Exit code: 0, or 1 when the
    // screenshot cannot be written.
    int RunHeadless();
    // Runs in a window until the player quits (close button, Ctrl+Q) or --frames frames
    // have run. Exit code 1 when no window can be opened.
    int RunWindowed();
    // Plays a replay headless, at its level and frame times, and prints each run's result.
    // Exit code 1 when the game's state parts from the recorded one (said once, with the
    // frame) or the screenshot cannot be written.
    int RunReplay(const Replay& replay);

    // Runs that have ended (won or lost) since the start.
    long runsEnded() const { return runs_ended_; }

    Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }
    const std::string& dataDir() const { return data_dir_; }

    static constexpr long kDefaultHeadlessFrames = 600;

  private:
    bool Stopping();
    // "result level=N outcome=won|lost|unfinished rings=R distance=D finish=F frame=K"
    void PrintResult(const char* outcome, int rings);
    void WatchRun();

    Options options_;
    std::string data_dir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Autopilot> autopilot_;    // --autoplay
    std::unique_ptr<ReplayWriter> recorder_;  // --record
    long frame_ = 0;
    long runs_ended_ = 0;
    bool in_run_ = false;           // a level is being played (GameStarted seen)
    int run_rings_ = 0;             // the rings before the frame that ended the run
    bool finishing_ = false;        // the run was in its win sequence
    bool last_level_done_ = false;  // --last-level reached
    int lost_in_a_row_ = 0;
    static constexpr int kSoakTries = 2;
    bool level_started_ = false;
    bool record_failure_said_ = false;
    bool quit_ = false;
};

}  // namespace tr
