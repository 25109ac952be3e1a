#pragma once
// The animator triggers of the game's models. A trigger is a distinct type, so only these
// names can be fired: a misspelt one fails to compile.
#include <string_view>

namespace tr {

struct AnimatorTrigger {
    std::string_view name;
};

namespace triggers {
// The runner's.
inline constexpr AnimatorTrigger kRun{"Run"};
inline constexpr AnimatorTrigger kIdle{"Idle"};
inline constexpr AnimatorTrigger kFalling{"Falling"};
inline constexpr AnimatorTrigger kHit{"Hit"};
inline constexpr AnimatorTrigger kDeath{"Death"};
// The monsters'.
inline constexpr AnimatorTrigger kJump{"Jump"};
inline constexpr AnimatorTrigger kAttack{"Attack"};
}  // namespace triggers

}  // namespace tr
