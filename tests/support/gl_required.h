#pragma once
// Rendering tests need a GL ES 3 context (Mesa's software rasteriser is enough). Without one
// they fail: a machine that cannot render must not pass them by skipping. A person who runs
// the tests where no GL driver exists, and knows it, sets TUNNEL_ALLOW_NO_GL=1 to skip them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace tr::test {

inline bool SkippingWithoutGlAllowed() {
    const char* allow = std::getenv("TUNNEL_ALLOW_NO_GL");
    return allow && std::strcmp(allow, "1") == 0;
}

}  // namespace tr::test

// In SetUp or a test body, when no GL context could be made.
#define TR_WITHOUT_GL(why)                                                                      \
    do {                                                                                        \
        if (::tr::test::SkippingWithoutGlAllowed()) GTEST_SKIP() << "no offscreen GL: " << why; \
        FAIL() << "no offscreen GL: " << why                                                    \
               << " (set TUNNEL_ALLOW_NO_GL=1 to skip the rendering tests on purpose)";         \
    } while (0)
