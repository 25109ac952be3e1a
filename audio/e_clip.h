#pragma once
// The game's sound clips. Each value is also the index of its clip in Audio::Clips.
namespace tr {

enum class eClip : int {
    Hit = 0,             // the runner hitting a wall or an obstacle
    Shield = 1,          // a shield pick-up
    Tap = 2,             // menu and HUD buttons
    Footsteps = 3,       // the runner's looping steps
    Cheer = 4,           // the start of the win sequence
    DistanceReward = 5,  // unused
    Music1 = 6,          // the background music
    Dash = 7,            // a dash in the air
    Glass = 8,           // smashing an obstacle after a dash
    CollectRing = 9,     // a ring
    CollectNugget = 10,  // gold
    Rocket = 11,         // the looping rocket of the win sequence
    Monster2 = 12,       // a Monster2Controller attack
    Monster3 = 13,       // a Monster3Controller call
    Spinning = 14,       // a spinning obstacle's loop
    Rolling = 15,        // a rolling obstacle's loop
};

inline constexpr int kClipCount = 16;

inline constexpr int ClipIndex(eClip c) { return static_cast<int>(c); }

// The clip's name as the game spells it ("Hit", "Music1", ...).
inline constexpr const char* ToString(eClip c) {
    constexpr const char* kNames[kClipCount] = {
        "Hit",      "Shield",   "Tap",      "Footsteps",   "Cheer",         "DistanceReward",
        "Music1",   "Dash",     "Glass",    "CollectRing", "CollectNugget", "Rocket",
        "Monster2", "Monster3", "Spinning", "Rolling"};
    const int i = ClipIndex(c);
    return i >= 0 && i < kClipCount ? kNames[i] : "?";
}

}  // namespace tr
