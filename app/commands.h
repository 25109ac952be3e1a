#pragma once
// The program's commands, one file each.
#include "app/options.h"

namespace tr {

// `tunnel-runner course --level N [--json]`: prints the generated course of a level.
int RunCourseCommand(const Options& options);
// The game itself: in a window, or headless with --headless.
int RunGameCommand(const Options& options);

}  // namespace tr
