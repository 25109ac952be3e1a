#pragma once
// The symbols on the menu and HUD buttons (play, pause, arrows, speaker, note, ...), drawn
// by code into one white-on-transparent atlas so a screen's icons share a texture and take
// the colour of their UiImage. Symbols carry no words, so they need no translation.
#include <memory>
#include <string>

#include "platform/mesh.h"
#include "platform/ui_builder.h"

namespace tr {

class Engine;

enum class Icon {
    Play,
    Pause,
    Levels,
    Shop,
    Settings,
    Back,
    Next,
    Previous,
    Restart,
    Jump,
    SoundOn,
    SoundOff,
    MusicOn,
    MusicOff,
    SteadyCameraOn,   // the runner at the bottom centre of the picture
    SteadyCameraOff,  // the runner off to the side, leaning with the view
    GhostsOn,         // the runner with the outline of a second one, its ghost, beside it
    GhostsOff,        // the same, the ghost struck through
    Ring,
    Runner,
    Home,
    Star,
    Check,
    Count
};

// The atlas, drawn where its pixels are first needed.
const std::shared_ptr<Texture>& IconAtlas();
// Draws the atlas on a worker of `engine` while the rest of the start goes on (the first
// frame's upload waits for it if it must).
void PaintIconsAhead(Engine& engine);

// An image of `icon` tinted `color`, placed like any node.
UiImage& IconImage(GameObject& parent, const std::string& name, const UiPlacement& at, Icon icon,
                   Vec4 color = Vec4(1));

}  // namespace tr
