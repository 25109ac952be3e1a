#pragma once
// The size of the screen the game is drawn on (the window's drawable, or the offscreen
// surface), in pixels. The front end keeps it current; game code reads it through
// Engine::screen() (e.g. to place things by the screen's aspect ratio).
namespace tr {

struct Screen {
    int width = 720;
    int height = 1280;
    float dpiScale = 1.0f;  // drawable pixels per window point (2 on a HiDPI display)
    int refreshRate = 0;    // Hz of the display the frames are shown on; 0 when none (headless)

    float aspect() const { return height > 0 ? float(width) / float(height) : 1.0f; }
};

}  // namespace tr
