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

class GameApp {
  public:
    explicit GameApp(Options options);
    ~GameApp();

    // Prepares everything up to and including the scene. False on a fatal error (message
    // on stderr already).
    bool Init();
    // One frame of `dt` seconds; starts the requested level after the scene's first frame.
    void Frame(float dt);
    // A clean quit: saves the progress if it changed since the last save.
    void Quit();
    // Runs the headless loop: --frames frames (default kDefaultHeadlessFrames) of --dt,
    // rendered offscreen; --screenshot writes the last one. Exit code: 0, or 1 when the
    // screenshot cannot be written.
    int RunHeadless();
    // Runs in a window until the player quits (close button, Ctrl+Q) or --frames frames
    // have run. Exit code 1 when no window can be opened.
    int RunWindowed();

    Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }
    const std::string& dataDir() const { return data_dir_; }

    static constexpr long kDefaultHeadlessFrames = 600;

  private:
    Options options_;
    std::string data_dir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Autopilot> autopilot_;  // --autoplay
    bool level_started_ = false;
    bool quit_ = false;
};

}  // namespace tr
