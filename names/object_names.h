#pragma once
// Names of the scene objects the game finds by name.
namespace tr::names {

inline constexpr const char* kUi = "UI";  // carries the menu controller

}  // namespace tr::names
