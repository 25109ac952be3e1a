#pragma once
// The application: sets up the data directory, the log, the engine and its devices,
// builds the scene and runs the frames, headless or (with the front end) in a window.
//
// Start-up, in this order: data directory -> log file -> engine -> store -> analytics ->
// settings -> scene. Shutdown: progress is saved (if it was loaded), then the engine goes.
#include <memory>
#include <string>

#include "app/options.h"

namespace tr {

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
    // Runs the headless loop: --frames frames (default kDefaultHeadlessFrames) of --dt.
    int RunHeadless();

    Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }
    const std::string& dataDir() const { return data_dir_; }

    static constexpr long kDefaultHeadlessFrames = 600;

private:
    Options options_;
    std::string data_dir_;
    std::unique_ptr<Engine> engine_;
    bool level_started_ = false;
    bool quit_ = false;
};

}  // namespace tr
