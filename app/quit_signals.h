#pragma once
// SIGINT, SIGTERM and SIGHUP (the terminal closed, a logout) end a run as the window's close
// button does: the frame loop stops
// after the frame it is in, and the clean quit saves the progress. A second signal ends the
// program at once, for a quit that hangs.
namespace tr {

// Installs the handlers; call before the front end starts (SDL keeps handlers it finds).
void CatchQuitSignals();
// The signal that asked to quit, or 0.
int QuitSignal();
// "SIGINT", "SIGTERM" or "SIGHUP" (for the log).
const char* QuitSignalName(int signal);

}  // namespace tr
