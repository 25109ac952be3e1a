#include "app/quit_signals.h"

#include <csignal>

namespace tr {
namespace {

// A volatile sig_atomic_t can be written by a handler without the interrupted code seeing a
// half-written value.
volatile std::sig_atomic_t quit_signal = 0;

extern "C" void OnQuitSignal(int signal) { quit_signal = signal; }

}  // namespace

void CatchQuitSignals() {
    struct sigaction action = {};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the second one takes the default: the program ends
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);  // the terminal closed, or a logout
}

int QuitSignal() { return quit_signal; }

const char* QuitSignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

}  // namespace tr
