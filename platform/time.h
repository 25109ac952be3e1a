#pragma once
// The game's clocks. Game code never reads the wall clock.
namespace tr {

struct Time {
    float delta = 0;           // seconds of this frame, scaled; the fixed step inside FixedUpdate
    float unscaledDelta = 0;   // seconds of this frame, clamped, not scaled
    float fixedDelta = 0.02f;  // seconds of one physics step
    double time = 0;           // game time: scaled seconds since start
    double unscaledTime = 0;   // unscaled seconds since start
    float timeScale = 1;       // 0 halts frame-scaled motion, physics steps and timed waits
    long frameCount = 0;       // frames ticked so far
    // Seconds the last frame shown kept the machine working (input, tick, drawing, the swap),
    // without the front end's wait for the frame rate's pace. Set by a front end that shows
    // frames on a display; 0 when none measures it (headless).
    float frameBusy = 0;
    static constexpr float kMaxFrame = 0.1f;  // a stall does not teleport the runner
};

}  // namespace tr
