#pragma once
// The fuzz run's player: random input frame by frame from one seed, the same for the same
// seed. It plays in stretches of a few dozen to a few hundred frames, each with its own
// frame time (mostly 1/60 s, sometimes 1/30 s, sometimes anything from 1 ms to 0.1 s):
//   play   steering keys held and let go, Space, swipes of one finger, Return now and then;
//   mash   any key, gamepad button, stick and mouse, several fingers at once, taps;
//   menu   taps on the controls on screen (pause, settings, the shop, the level select,
//          ...), Esc, Return, arrows and the pad's buttons;
//   pilot  nothing of its own: the built-in pilot plays over it, so levels get won, the
//          balance grows (while no level is played, menu instead: the round-over screen's
//          buttons get pressed too, the double-rings one among them).
// It reads only what a player sees: where the controls are on screen.
#include <cstdint>
#include <random>
#include <vector>

#include "app/replay.h"

namespace tr {

class FuzzInput {
  public:
    enum class Mode { Play, Mash, Menu, Pilot };

    explicit FuzzInput(uint64_t seed) : rng_(seed) {}

    // The next frame. `targets`: the centres of the controls a press can reach now;
    // `screen`: the screen's size in pixels; `playing`: a level is being played.
    InputFrame Next(const std::vector<Vec2>& targets, Vec2 screen, bool playing);

    // Whether the pilot plays the frame just made (over its input).
    bool pilot() const { return pilot_; }
    Mode mode() const { return mode_; }

  private:
    struct Gesture {
        int finger;
        Vec2 position;
        Vec2 step;        // pixels a frame
        int frames_left;  // moves before it ends
        bool begun;
    };

    void NewStretch();
    void Play(Vec2 screen);
    void Mash(const std::vector<Vec2>& targets, Vec2 screen);
    void Menu(const std::vector<Vec2>& targets);
    void LetGo();
    void Tap(Vec2 point, int finger);
    void Swipe(Vec2 from, Vec2 step, int frames, int finger);
    void AdvanceGestures(InputFrame& frame, Vec2 screen);
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float Uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng_);
    }
    void Hold(Key k, bool down) { held_.keys[static_cast<size_t>(k)] = down; }
    void Hold(PadButton b, bool down) { held_.pad[static_cast<size_t>(b)] = down; }

    std::mt19937_64 rng_;
    Mode mode_ = Mode::Menu;
    long left_ = 0;  // frames left in this stretch
    float dt_ = 1.0f / 60.0f;
    bool pilot_ = false;
    InputFrame held_;               // what stays held from frame to frame
    std::vector<Key> tapped_keys_;  // pressed for one frame: let go at the next
    std::vector<PadButton> tapped_pad_;
    std::vector<Gesture> gestures_;
    int wait_ = 0;  // frames until the next menu action
};

}  // namespace tr
