#pragma once
// The scene-object tags the game's contacts and pickups test for. Use these names, never the
// string, so that a misspelt tag fails to compile.
namespace tr::tags {

inline constexpr const char* kCoin = "coin";      // a ring: 1
inline constexpr const char* kGold = "gold";      // a nugget: 5 rings
inline constexpr const char* kShield = "shield";  // the shield pickup
inline constexpr const char* kWall = "wall";      // a wall's contact object
inline constexpr const char* kSmash = "smash";    // breakable by the dash
inline constexpr const char* kPlayer = "Player";  // the runner

}  // namespace tr::tags
