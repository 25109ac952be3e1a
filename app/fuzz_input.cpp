/*
 * Makes one frame of random input per call, working in stretches that each have a mode and a frame
 * time. The mode changes a held state that carries over from frame to frame, and may start finger
 * gestures. Next then copies that state and adds the touches of the gestures under way. All draws
 * come from one generator, so adding, dropping or reordering a draw changes the input that follows
 * for the same seed.
 */
#include "app/fuzz_input.h"

#include <algorithm>

namespace tr {
namespace {

constexpr Key kSteerKeys[] = {Key::Left, Key::Right, Key::A, Key::D};
constexpr Key kMenuKeys[] = {Key::Escape, Key::Return, Key::Left,  Key::Right,
                             Key::Up,     Key::Down,   Key::Space, Key::P};
constexpr PadButton kMenuPad[] = {PadButton::A,
                                  PadButton::B,
                                  PadButton::Start,
                                  PadButton::Back,
                                  PadButton::LeftShoulder,
                                  PadButton::RightShoulder,
                                  PadButton::DpadLeft,
                                  PadButton::DpadRight,
                                  PadButton::DpadUp,
                                  PadButton::DpadDown};
constexpr int kKeys = static_cast<int>(Key::Count);
constexpr int kPadButtons = static_cast<int>(PadButton::Count);
constexpr int kAxes = static_cast<int>(PadAxis::Count);

}  // namespace

InputFrame FuzzInput::Next(const std::vector<Vec2>& targets, Vec2 screen, bool playing) {
    // The count starts at 0, so the first call draws a stretch. It is tested before it is lowered,
    // so a drawn length of 30 gives 31 frames.
    if (left_-- <= 0) NewStretch();
    // Presses of one frame end now.
    for (const Key k : tapped_keys_) Hold(k, false);
    for (const PadButton b : tapped_pad_) Hold(b, false);
    tapped_keys_.clear();
    tapped_pad_.clear();

    pilot_ = mode_ == Mode::Pilot && playing;
    switch (mode_) {
        case Mode::Play:
            Play(screen);
            break;
        case Mode::Mash:
            Mash(targets, screen);
            break;
        case Mode::Menu:
            Menu(targets);
            break;
        case Mode::Pilot:
            if (!playing) Menu(targets);
            break;
    }
    // The frame time and touches go into a copy; held_ keeps just what stays pressed.
    InputFrame frame = held_;
    frame.dt = dt_;
    frame.touches.clear();
    AdvanceGestures(frame, screen);
    return frame;
}

void FuzzInput::NewStretch() {
    const int pick = Between(0, 99);
    // Out of 100 draws, 30 give play, 15 mash, 25 menu and 30 pilot.
    mode_ = pick < 30 ? Mode::Play : pick < 45 ? Mode::Mash : pick < 70 ? Mode::Menu : Mode::Pilot;
    left_ = mode_ == Mode::Menu ? Between(20, 200) : Between(30, 900);
    const int time = Between(0, 99);
    dt_ = time < 70 ? 1.0f / 60.0f : time < 85 ? 1.0f / 30.0f : Uniform(0.001f, 0.1f);
    LetGo();
}

// Clears what the last stretch held, so that no key or stick leaks into the next one. The pad
// count is left alone, so a connected pad stays connected.
void FuzzInput::LetGo() {
    held_.keys.fill(false);
    held_.pad.fill(false);
    held_.axes.fill(0);
    held_.mouse_held = false;
    tapped_keys_.clear();
    tapped_pad_.clear();
    // Fingers still down lift where they are.
    for (Gesture& g : gestures_) g.frames_left = std::min(g.frames_left, 0);
}

void FuzzInput::Play(Vec2 screen) {
    if (Chance(0.06)) {
        for (const Key k : kSteerKeys) Hold(k, false);
        // 0 to 3 pick one steering key, 4 holds both sides, and 5 leaves all of them up. At a 6%
        // chance a frame, a choice lasts about 17 frames on average.
        const int steer = Between(0, 5);
        if (steer < 4) Hold(kSteerKeys[steer], true);
        if (steer == 4) {  // both sides at once
            Hold(Key::Left, true);
            Hold(Key::Right, true);
        }
    }
    if (Chance(0.03)) {
        Hold(Key::Space, true);
        tapped_keys_.push_back(Key::Space);
    }
    if (Chance(0.004)) {
        Hold(Key::Return, true);
        tapped_keys_.push_back(Key::Return);
    }
    if (gestures_.empty() && Chance(0.02)) {
        const Vec2 from{Uniform(0.1f, 0.9f) * screen.x, Uniform(0.1f, 0.6f) * screen.y};
        Swipe(from, {Uniform(-60, 60), Uniform(-20, 90)}, Between(1, 8), 0);
    }
}

void FuzzInput::Mash(const std::vector<Vec2>& targets, Vec2 screen) {
    for (int k = 0; k < kKeys; ++k)
        if (Chance(0.02)) held_.keys[size_t(k)] = !held_.keys[size_t(k)];
    // Toggles whether a pad is connected at all; the buttons and sticks drawn below count only
    // while it is.
    if (Chance(0.005)) held_.pads = held_.pads ? 0 : 1;
    for (int b = 0; b < kPadButtons; ++b)
        if (Chance(0.015)) held_.pad[size_t(b)] = !held_.pad[size_t(b)];
    for (int a = 0; a < kAxes; ++a)
        if (Chance(0.02)) held_.axes[size_t(a)] = Chance(0.3) ? 0 : Uniform(-1, 1);
    if (held_.pads == 0) {
        // A pad that is not there holds nothing (its leaving lets go of everything).
        held_.pad.fill(false);
        held_.axes.fill(0);
    }
    if (Chance(0.03)) {
        held_.mouse = {Uniform(0, screen.x), Uniform(0, screen.y)};
        held_.mouse_held = Chance(0.5);
    }
    if (gestures_.size() < 4 && Chance(0.05)) {
        const Vec2 from{Uniform(0, screen.x), Uniform(0, screen.y)};
        Swipe(from, {Uniform(-150, 150), Uniform(-150, 150)}, Between(0, 12), Between(0, 5));
    }
    if (!targets.empty() && Chance(0.02))
        Tap(targets[size_t(Between(0, int(targets.size()) - 1))], Between(0, 5));
}

void FuzzInput::Menu(const std::vector<Vec2>& targets) {
    // wait_ counts the idle frames between two actions: after a draw of 3, three calls do nothing
    // and the fourth acts.
    if (wait_-- > 0) return;
    wait_ = Between(3, 40);
    const int pick = Between(0, 99);
    // With no control to tap, these draws fall through to the keys, which then get 85 in 100
    // instead of 15.
    if (pick < 70 && !targets.empty()) {
        Tap(targets[size_t(Between(0, int(targets.size()) - 1))], 0);
    } else if (pick < 85) {
        const Key k = kMenuKeys[Between(0, int(std::size(kMenuKeys)) - 1)];
        Hold(k, true);
        tapped_keys_.push_back(k);
    } else {
        // The pad has to be connected for its button to count, and it stays connected afterwards.
        held_.pads = 1;
        const PadButton b = kMenuPad[Between(0, int(std::size(kMenuPad)) - 1)];
        Hold(b, true);
        tapped_pad_.push_back(b);
    }
}

// A swipe of no length: the finger goes down in one frame and lifts in the next.
void FuzzInput::Tap(Vec2 point, int finger) { Swipe(point, {0, 0}, 0, finger); }

void FuzzInput::Swipe(Vec2 from, Vec2 step, int frames, int finger) {
    for (const Gesture& g : gestures_)
        if (g.finger == finger) return;  // that finger is down already
    gestures_.push_back({finger, from, step, frames, false});
}

// A gesture begins without moving, then uses up its frames, then ends. With frames = 2 the phases
// are Began, two of Moved or Stationary, and Ended or Cancelled; the last one moves by a step too.
void FuzzInput::AdvanceGestures(InputFrame& frame, Vec2 screen) {
    for (Gesture& g : gestures_) {
        Touch t;
        t.fingerId = g.finger;
        if (!g.begun) {
            g.begun = true;
            t.phase = TouchPhase::Began;
        } else {
            const bool last = g.frames_left-- <= 0;
            const bool still = !last && Chance(0.1);
            if (!still) {
                // The delta is taken after clamping, so it matches the position even when the
                // finger stops at the screen's edge.
                const Vec2 next = glm::clamp(g.position + g.step, Vec2(0, 0), screen);
                t.deltaPosition = next - g.position;
                g.position = next;
            }
            t.phase = last ? (Chance(0.05) ? TouchPhase::Cancelled : TouchPhase::Ended)
                           : (still ? TouchPhase::Stationary : TouchPhase::Moved);
        }
        t.position = g.position;
        frame.touches.push_back(t);
    }
    // The ending frame lowers the count to -1, which marks the gesture as done. A tap that has
    // just begun is at 0 and stays for its release.
    std::erase_if(gestures_, [](const Gesture& g) { return g.begun && g.frames_left < 0; });
}

}  // namespace tr
