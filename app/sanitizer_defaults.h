#pragma once
// Defaults for the sanitizer builds, compiled into each sanitized executable (the game and
// the test binary: the runtime only sees them from the executable itself, not from a static
// library member that nothing else pulls in).
//
// GCC 12's LeakSanitizer can crash in its own tracer ("Tracer caught signal 11") while it
// scans the dynamic thread-local storage of the driver's threads, depending on where things
// happen to lie in memory: a one-line mesh change was enough to make a child process fail at
// exit. Not intercepting __tls_get_addr avoids that scan; leak checking itself stays on.
// A user's own ASAN_OPTIONS still take precedence.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
