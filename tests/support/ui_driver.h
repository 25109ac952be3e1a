#pragma once
// Plays the screen layer as a player would, one frame at a time: taps, swipes, keys and a
// simulated gamepad (no device needed). Each press takes two frames, one down and one up,
// as a real one does.
//
//     UiDriver ui(*engine);
//     ui.Tap(*play_button);           // false if the button is not on screen
//     ui.PressPad(PadButton::A);
//     ui.PressKey(Key::Escape);
#include <functional>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui_event_system.h"
#include "platform/ui_widgets.h"

namespace tr::test {

class UiDriver {
  public:
    explicit UiDriver(Engine& engine, float dt = 1.0f / 60.0f) : engine_(engine), dt_(dt) {}

    // One frame; `feed` adds this frame's input after Input::BeginFrame.
    void Frame(const std::function<void(Input&)>& feed = {}) {
        Input& input = engine_.input();
        input.BeginFrame();
        if (feed) feed(input);
        engine_.Tick(dt_);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // A touch that goes down at `from`, moves to `to` over `frames` frames and lifts there.
    void Swipe(Vec2 from, Vec2 to, int frames = 1, int finger = 0) {
        Touch t;
        t.fingerId = finger;
        t.position = from;
        Frame([&](Input& in) { in.AddTouch(t); });
        for (int i = 1; i <= frames; ++i) {
            const Vec2 next = from + (to - from) * (float(i) / float(frames));
            t.deltaPosition = next - t.position;
            t.position = next;
            t.phase = i == frames ? TouchPhase::Ended : TouchPhase::Moved;
            Frame([&](Input& in) { in.AddTouch(t); });
        }
    }
    void Tap(Vec2 point, int finger = 0) { Swipe(point, point, 1, finger); }
    // Taps the centre of a control as laid out now; false (and no tap) if it is hidden.
    bool Tap(const UiSelectable& control) {
        ScreenRect r;
        if (!Locate(control, r)) return false;
        Tap(r.center());
        return true;
    }
    // Whether the control is on screen now, and where.
    bool Locate(const UiSelectable& control, ScreenRect& out) {
        for (GameObject* o = &control.gameObject(); o; o = o->transform().parent())
            if (UiEventSystem* events = o->GetComponent<UiEventSystem>()) {
                if (!control.gameObject().activeInHierarchy()) return false;
                events->Refresh();
                return events->FindRect(&control, out);
            }
        return false;
    }

    void PressKey(Key k) {
        Frame([&](Input& in) { in.SetKey(k, true); });
        Frame([&](Input& in) { in.SetKey(k, false); });
    }
    // Connects the simulated pad on first use.
    void PressPad(PadButton b) {
        Frame([&](Input& in) {
            if (!in.padConnected()) in.SetPadConnected(1);
            in.SetPadButton(b, true);
        });
        Frame([&](Input& in) { in.SetPadButton(b, false); });
    }
    // Holds the left stick at `v` (x right, y up, -1..1) for one frame, then centres it.
    void FlickStick(Vec2 v) {
        Frame([&](Input& in) {
            if (!in.padConnected()) in.SetPadConnected(1);
            in.SetPadAxis(PadAxis::LeftX, v.x);
            in.SetPadAxis(PadAxis::LeftY, v.y);
        });
        Frame([&](Input& in) {
            in.SetPadAxis(PadAxis::LeftX, 0);
            in.SetPadAxis(PadAxis::LeftY, 0);
        });
    }

  private:
    Engine& engine_;
    float dt_;
};

}  // namespace tr::test
