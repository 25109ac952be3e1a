#pragma once
// The keys of the saved progress and settings in the key-value store. The strings are what
// stored files hold: never change one.
#include <string>

namespace tr::store_keys {

inline constexpr const char* kBestRound = "BestRound";
inline constexpr const char* kSkinInUse = "SkinInUse";
inline constexpr const char* kRings = "Rings";
inline constexpr const char* kRuns = "Runs";
inline constexpr const char* kSoundOn = "SoundOn";
// Our own setting beside the game's keys: 1 = the steady camera is on.
inline constexpr const char* kSteadyCamera = "SteadyCamera";
// Our own too: 0 = the ghosts of kept runs are off (on when absent or 1).
inline constexpr const char* kGhosts = "Ghosts";
// "skin0" ... "skin19": whether skin `index` is owned.
inline std::string Skin(int index) { return "skin" + std::to_string(index); }

}  // namespace tr::store_keys
