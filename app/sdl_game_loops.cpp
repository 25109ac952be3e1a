// The desktop's loops: headless (offscreen), a replay, and in a window, all on the SDL front
// end.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "app/game_app.h"
#include "app/quit_signals.h"
#include "app/replay.h"
#include "app/run_fingerprint.h"
#include "app/sdl_front_end.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace tr {

namespace {

// SIGINT, SIGTERM or SIGHUP: said once in the log, then the run ends like a quit.
bool StopRequested() {
    // Kept across calls because the loops ask once a frame: the signal is logged the first time,
    // while the answer stays true on every later call.
    static bool said = false;
    const int signal = QuitSignal();
    if (signal && !said) {
        said = true;
        Log::Info(std::string("stopping on ") + QuitSignalName(signal));
    }
    return signal != 0;
}

// Logs its own failure, so a caller only has to turn false into an exit code. The frame must still
// be readable: in a window, that means before Present.
bool WriteScreenshot(SdlFrontEnd& front_end, const std::string& path) {
    std::string error;
    if (front_end.SaveScreenshot(path, error)) return true;
    Log::Error("cannot write the screenshot: " + error);
    return false;
}

// A new file name in the data directory, from the local time.
std::string ScreenshotPath(const std::string& dir) {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    // The stamp takes 15 characters and its terminator, well within the 32. It is exact only to
    // the second, so two shots in one second begin with the same name.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string path = dir + "/screenshot-" + stamp + ".png";
    std::error_code ec;
    // A taken name gets -2, then -3 and so on. With the error code passed, a failing lookup counts
    // as "does not exist" and ends the search instead of throwing; the write then reports what is
    // wrong.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = dir + "/screenshot-" + stamp + "-" + std::to_string(n) + ".png";
    return path;
}

}  // namespace

// Every frame gets the same time step from the options, not the clock, and this loop neither pumps
// events nor presents. The exit code is 1 if the recording cannot be finished or a requested
// screenshot cannot be written.
int GameApp::RunHeadless() {
    SdlFrontEnd front_end(*engine_);
    std::string error;
    // With no_render set, Open is not called at all, so the warning below is kept for a real
    // failure. Either way the game still runs its frames.
    const bool rendering =
        !options_.no_render && front_end.Open({true, options_.width, options_.height}, error);
    if (!rendering && !options_.no_render)
        Log::Warning("no offscreen rendering (" + error + "): the game runs without pictures");

    const long frames = options_.frames.value_or(kDefaultHeadlessFrames);
    // Stopping is asked before each frame, so a signal or a reached run limit ends the loop with
    // frames left over.
    for (long i = 0; i < frames && !Stopping(); ++i) {
        engine_->input().BeginFrame();
        Frame(options_.dt);
    }
    // The frames can run out in the middle of a run; it still gets a result line, with the rings
    // so far.
    if (in_run_) PrintResult("unfinished", run_rings_);
    int code = FinishRecording() ? 0 : 1;
    if (!options_.screenshot.empty()) {
        // The game can run without pictures, but a screenshot that was asked for and cannot be
        // made is still an error.
        if (!rendering) {
            Log::Error("cannot write the screenshot " + options_.screenshot +
                       ": nothing was rendered");
            code = 1;
        } else if (!WriteScreenshot(front_end, options_.screenshot)) {
            code = 1;
        }
    }
    Quit();
    return code;
}

// An unset run limit never stops the loop; with a limit of 3 this turns true once the third run
// has ended. The signal is asked first, so it is logged even when another reason holds too.
bool GameApp::Stopping() {
    return StopRequested() || (options_.runs && runs_ended_ >= *options_.runs) || last_level_done_;
}

// Plays the recorded input back and checks the engine's state against the recorded fingerprints.
// Returns 1 if they part or a requested screenshot fails.
int GameApp::RunReplay(const Replay& replay) {
    if (replay.version != TUNNEL_VERSION)
        Log::Warning("the replay was recorded by version " + replay.version + ", this is " +
                     TUNNEL_VERSION + ": the run may go differently");
    // The recording's level and time step replace whatever the options held, since other values
    // would make the run part from it.
    options_.level = replay.level;
    options_.dt = replay.dt;
    std::string error;
    SdlFrontEnd front_end(*engine_);
    // Pictures only when one is asked for: the outcome does not depend on them. They are
    // drawn at the size the run began on.
    const Screen first = replay.changes.empty() || replay.changes[0].frame != 0
                             ? Screen{}
                             : replay.changes[0].input.screen;
    if (!options_.screenshot.empty() && !front_end.Open({true, first.width, first.height}, error)) {
        Log::Error("cannot write the screenshot " + options_.screenshot + ": " + error);
        return 1;
    }
    ReplayCursor cursor(replay);
    // The frames option can only shorten a replay: for one of 600 frames, 200 plays 200 and 1000
    // still plays 600.
    const long frames = std::min(replay.length, options_.frames.value_or(replay.length));
    bool parted = false;
    for (long i = 0; i < frames && !Stopping(); ++i) {
        ReplayFrame(cursor.Next());
        const std::optional<uint64_t> recorded = cursor.recordedState();
        // Compared after the frame has been played; a frame without a recorded state is passed
        // over. Only the first difference is logged, as later ones would mostly follow from it,
        // and the replay goes on to its end.
        if (!parted && recorded && *recorded != RunFingerprint(*engine_)) {
            parted = true;
            Log::Error("the replay went differently from its recording at frame " +
                       std::to_string(i));
        }
    }
    if (in_run_) PrintResult("unfinished", run_rings_);
    std::printf("replay frames=%ld runs=%ld\n", frame_, runs_ended_);
    int code = parted ? 1 : 0;
    if (!options_.screenshot.empty() && !WriteScreenshot(front_end, options_.screenshot)) code = 1;
    Quit();
    return code;
}

int GameApp::RunWindowed() {
    SdlFrontEnd front_end(*engine_);
    std::string error;
    if (!front_end.Open({false, options_.width, options_.height}, error)) {
        // The noDisplay error already says how to run headless, so the hint is added only to other
        // errors.
        Log::Error(front_end.noDisplay() ? error : error + " (no display? try --headless)");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    // Taken after the window is open, so the time spent opening it does not count towards the
    // first frame.
    auto last = Clock::now();
    long frame = 0;
    bool quit = false;
    while (!quit) {
        engine_->input().BeginFrame();
        const FrontEndRequests req = front_end.PumpEvents();
        if (req.fullscreen) front_end.ToggleFullscreen();
        if (req.hidden) Interrupt();  // a run does not go on out of sight
        // Kept apart from quit, which the frame limit can also set below: a quit that was asked
        // for skips Frame in this pass, one by the limit comes just after a new picture.
        const bool asked = req.quit || Stopping();
        quit = asked;
        if (!quit) {
            auto now = Clock::now();
            // A frame under a millisecond is waited out, so a recording can hold its time.
            const auto shortest = std::chrono::duration<float>(kShortestFrame);
            if (now - last < shortest) {
                std::this_thread::sleep_for(shortest - (now - last));
                // Read again so the frame is given the time that really passed, sleep included.
                // With a shortest frame of 1 ms and 0.25 ms gone, the sleep is at least 0.75 ms.
                now = Clock::now();
            }
            Frame(std::chrono::duration<float>(now - last).count());
            // The moment before Frame ran, not after it, so the time spent in Frame and Present is
            // part of the next step.
            last = now;
            ++frame;
            // Taken between Frame and Present, while the picture just drawn can still be read
            // back.
            if (req.screenshot) {
                const std::string path = ScreenshotPath(data_dir_);
                if (WriteScreenshot(front_end, path)) Log::Info("screenshot saved to " + path);
            }
            quit = options_.frames && frame >= *options_.frames;
        }
        if (quit && !options_.screenshot.empty()) {
            // The shown frame's buffer is gone after the swap: draw the same state again.
            if (frame == 0 || asked) engine_->renderer()->Render(engine_->scene());
            if (!WriteScreenshot(front_end, options_.screenshot)) {
                Quit();
                FinishRecording();
                return 1;
            }
        }
        front_end.Present();
    }
    Quit();
    return FinishRecording() ? 0 : 1;
}

}  // namespace tr
