#pragma once
// Mesa and SDL keep a few blocks of their own until the process ends (context state, the
// shader compiler's caches). In the sanitised build the leak checker would report them as
// the game's, so calls into the GL stack run inside this guard: allocations made on this
// thread while it lives are not leak-checked. Everything else still is.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tr::gl {

class DriverAllocations {
  public:
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#else
    DriverAllocations() {}
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace tr::gl
