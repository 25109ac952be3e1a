#pragma once
// The size of the screen the game is drawn on (the window's drawable, or the offscreen
// surface), in pixels. The front end keeps it current; game code reads it through
// Engine::screen() (e.g. to place things by the screen's aspect ratio).
#include <algorithm>

namespace tr {

struct Screen {
    // Touch movement is counted in the pixels of a reference screen whose shorter side has
    // this many, so that the same physical swipe means the same on every screen, density and
    // window size; a 1080-pixel-wide portrait phone counts in its own pixels.
    static constexpr float kTouchReferenceSide = 1080;

    int width = 720;
    int height = 1280;
    float dpiScale = 1.0f;  // drawable pixels per window point (2 on a HiDPI display)
    int refreshRate = 0;    // Hz of the display the frames are shown on; 0 when none (headless)
    // Touches count in this screen's own pixels, as they did before the reference screen
    // (replays recorded then play back with the rule they were recorded under).
    bool touchInOwnPixels = false;

    float aspect() const { return height > 0 ? float(width) / float(height) : 1.0f; }
    // Reference pixels in one pixel of touch movement on this screen.
    float TouchScale() const {
        const int side = std::min(width, height);
        return touchInOwnPixels || side <= 0 ? 1.0f : kTouchReferenceSide / float(side);
    }
};

}  // namespace tr
