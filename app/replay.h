#pragma once
// Replays: the player's input frame by frame, written by --record and played by --replay.
//
// The file is plain text, one item a line; '#' starts a comment line:
//
//   tunnel-runner replay 2        the format and its revision (revision 1 files, from
//                                 before touch movement counted in the pixels of the
//                                 reference screen, play back with their own screen's pixels)
//   version 0.1.0                 the program that recorded it
//   level 11                      the level as shown (1 is the first), or 'menu'
//   dt 0.016666668                the frame time in seconds
//   saved Rings 1200              the saved game the run started from, a line a key
//   <frame> dt SECONDS            the frame time from this frame on (windowed runs vary)
//   <frame> keys Left Space       keys held from this frame on ('-': none)
//   <frame> pad A DpadLeft        gamepad buttons held from this frame on ('-': none)
//   <frame> axes LX LY RX RY      gamepad axes from this frame on
//   <frame> pads N                gamepads connected from this frame on
//   <frame> mouse X Y up|down     the pointer from this frame on
//   <frame> screen W H DPI        the screen's size in pixels from this frame on, and its
//                                 pixels per window point (touches and layout depend on it)
//   <frame> touch ID PHASE X Y DX DY   one touch in this frame only (PHASE: began, moved,
//                                 stationary, ended, cancelled)
//   <frame> pressed keys Space    what went down in this frame only: 'keys' or 'pad' with
//   <frame> pressed pad -         names ('-': none), or 'mouse yes|no'
//   <frame> released mouse yes    what went up in this frame only, the same way
//   <frame> state 3f9a...         the game's state after this frame (run_fingerprint.h), in
//                                 hexadecimal: the replay checks that it goes the same way
//   end <frames>                  how many frames were played
//
// Frames count from 0, the first frame of the run, and lines come in frame order. A state
// line is written only when that state changes, so a frame without lines keeps the previous
// frame's keys, buttons, axes, pointer and screen and has no touches; a replay without a
// screen line plays on a screen of 720 x 1280. What went down or up follows
// from the change of what is held, so a pressed or released line is written only where the
// frame differs from that: a key tapped within one frame (down and up), or let go and
// pressed again.
#include <array>
#include <cstdint>
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/key_value_store.h"
#include "platform/screen.h"

namespace tr {

// The shortest frame time a replay holds; the windowed loop waits out shorter frames.
constexpr float kShortestFrame = 0.001f;

// What the player does in one frame.
struct InputFrame : InputSnapshot {
    float dt = 1.0f / 60.0f;  // the frame's time
    Screen screen;            // what the touches' pixels and the layout are measured on
    // Taken from a run (From, or a replay file): what went down and up is part of it. A
    // frame made up (the fuzz player's) holds only states, and feeding it makes the edges.
    bool recorded = false;

    // What the input holds now (call after the frame's events and the pilot).
    static InputFrame From(const Input& input, const Screen& screen);
    // Puts this frame into the input (after its BeginFrame): a recorded frame exactly as it
    // was, a made-up one fed as events would be.
    void ApplyTo(Input& input) const;
};

// The saved game a run starts from: each store key the game uses that the store holds.
using SavedGame = std::vector<std::pair<std::string, int32_t>>;
SavedGame ReadSavedGame(const KeyValueStore& store);

struct Replay {
    struct Change {
        long frame;
        InputFrame input;  // the whole input of that frame
    };
    struct State {
        long frame;
        uint64_t fingerprint;
    };
    std::string version;
    std::optional<int> level;  // as shown; none: the run starts at the menu
    float dt = 1.0f / 60.0f;
    bool touchInOwnPixels = false;  // a revision 1 file (screen.h): every frame's screen says so
    SavedGame saved;
    long length = 0;              // frames played
    std::vector<Change> changes;  // the frames with lines, in order
    std::vector<State> states;    // the game's state after each frame recorded, in order
};

// Walks a replay frame by frame from the first.
class ReplayCursor {
  public:
    explicit ReplayCursor(const Replay& replay) : replay_(replay) {
        current_.dt = replay.dt;
        current_.screen.touchInOwnPixels = replay.touchInOwnPixels;
        current_.recorded = true;
    }
    // The input of the next frame.
    const InputFrame& Next();
    // The game's state recorded after the frame Next() gave last, if the file has it.
    std::optional<uint64_t> recordedState() const { return state_; }

  private:
    const Replay& replay_;
    size_t next_ = 0, next_state_ = 0;
    long frame_ = 0;
    InputFrame current_;
    std::optional<uint64_t> state_;
};

// Writes a replay as the frames come; the end line goes in at Close (or destruction).
// Every write is checked: once one fails (a full disk) nothing more is written and error()
// says why; Close reports it too.
class ReplayWriter {
  public:
    ~ReplayWriter() { Close(); }
    // False, with the reason in `error`, when the file cannot be written.
    bool Open(const std::string& path, std::optional<int> shown_level, float dt,
              const SavedGame& saved, std::string& error);
    void Add(const InputFrame& frame);
    // The game's state after the frame added last.
    void AddState(uint64_t fingerprint);
    // Writes the end line and closes the file: false when any of the replay was not written.
    bool Close();
    // Why the replay could not be written, or empty.
    const std::string& error() const { return error_; }

  private:
    // Notes the first write that failed and stops writing.
    void Check();

    std::ofstream out_;
    std::string path_, error_;
    long count_ = 0;
    InputFrame last_;
};

// Reads a whole replay. Nothing, with one line saying what is wrong and where in `error`,
// for a file that is missing, unreadable or not a replay.
std::optional<Replay> LoadReplay(const std::string& path, std::string& error);
// The same from a stream, `name` naming it in the error. It reads no further than the first
// line at fault: a stream with no line breaks costs one line's worth.
std::optional<Replay> ReadReplay(std::istream& in, const std::string& name, std::string& error);

}  // namespace tr
