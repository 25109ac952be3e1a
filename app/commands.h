#pragma once
// The program's commands, one file each.
#include "app/options.h"

namespace tr {

// `tunnel-runner course --level N [--json | --svg FILE]`: prints or draws the generated course
// of a level.
int RunCourseCommand(const Options& options);
// The game itself: in a window, or headless with --headless.
int RunGameCommand(const Options& options);

}  // namespace tr
