#pragma once
// Replays: the player's input frame by frame, written by --record and played by --replay.
//
// The file is plain text, one item a line; '#' starts a comment line:
//
//   tunnel-runner replay 1        the format and its revision
//   version 0.1.0                 the program that recorded it
//   level 11                      the level as shown (1 is the first), or 'menu'
//   dt 0.016666668                the frame time in seconds
//   <frame> dt SECONDS            the frame time from this frame on (windowed runs vary)
//   <frame> keys Left Space       keys held from this frame on ('-': none)
//   <frame> pad A DpadLeft        gamepad buttons held from this frame on ('-': none)
//   <frame> axes LX LY RX RY      gamepad axes from this frame on
//   <frame> pads N                gamepads connected from this frame on
//   <frame> mouse X Y up|down     the pointer from this frame on
//   <frame> touch ID PHASE X Y DX DY   one touch in this frame only (PHASE: began, moved,
//                                 stationary, ended, cancelled)
//   end <frames>                  how many frames were played
//
// Frames count from 0, the first frame of the run, and lines come in frame order. A state
// line is written only when that state changes, so a frame without lines keeps the previous
// frame's keys, buttons, axes and pointer and has no touches.
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

namespace tr {

// What the player does in one frame.
struct InputFrame {
    std::array<bool, static_cast<size_t>(Key::Count)> keys{};
    std::array<bool, static_cast<size_t>(PadButton::Count)> pad{};
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
    int pads = 0;
    Vec2 mouse{0, 0};
    bool mouse_held = false;
    std::vector<Touch> touches;
    float dt = 1.0f / 60.0f;  // the frame's time

    // What the input holds now (call after the frame's events and the pilot).
    static InputFrame From(const Input& input);
    // Feeds this frame into the input (after its BeginFrame).
    void ApplyTo(Input& input) const;
};

struct Replay {
    struct Change {
        long frame;
        InputFrame input;  // the whole input of that frame
    };
    std::string version;
    std::optional<int> level;  // as shown; none: the run starts at the menu
    float dt = 1.0f / 60.0f;
    long length = 0;               // frames played
    std::vector<Change> changes;  // the frames with lines, in order
};

// Walks a replay frame by frame from the first.
class ReplayCursor {
  public:
    explicit ReplayCursor(const Replay& replay) : replay_(replay) { current_.dt = replay.dt; }
    // The input of the next frame.
    const InputFrame& Next();

  private:
    const Replay& replay_;
    size_t next_ = 0;
    long frame_ = 0;
    InputFrame current_;
};

// Writes a replay as the frames come; the end line goes in at Close (or destruction).
class ReplayWriter {
  public:
    ~ReplayWriter() { Close(); }
    // False, with the reason in `error`, when the file cannot be written.
    bool Open(const std::string& path, std::optional<int> shown_level, float dt,
              std::string& error);
    void Add(const InputFrame& frame);
    void Close();

  private:
    std::ofstream out_;
    long count_ = 0;
    InputFrame last_;
};

// Reads a whole replay. Nothing, with one line saying what is wrong and where in `error`,
// for a file that is missing, unreadable or not a replay.
std::optional<Replay> LoadReplay(const std::string& path, std::string& error);

}  // namespace tr
