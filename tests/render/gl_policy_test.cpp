// Without a GL context the rendering tests fail, so a machine that cannot render cannot pass
// them; they skip only when the person running them sets TUNNEL_ALLOW_NO_GL=1.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tr {
namespace {

struct ChildRun {
    int code;
    std::string out;
};

// This test program again, on one rendering test, with SDL's dummy driver (no GL).
ChildRun RenderTestWithoutGl(const std::string& env) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string out =
        std::filesystem::temp_directory_path() / ("tr-gl-policy-" + std::to_string(::getpid()));
    const std::string cmd = "env -u TUNNEL_ALLOW_NO_GL SDL_VIDEODRIVER=dummy " + env + " " + self +
                            " --gtest_filter=MeshRendering.LightFromBehindLeavesOnlyTheAmbient >" +
                            out + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream f(out);
    std::stringstream ss;
    ss << f.rdbuf();
    std::filesystem::remove(out);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ss.str()};
}

TEST(GlPolicy, RenderingTestsFailWithoutGlUnlessAskedToSkip) {
    const ChildRun strict = RenderTestWithoutGl("");
    EXPECT_NE(strict.code, 0) << strict.out;
    EXPECT_NE(strict.out.find("[  FAILED  ] MeshRendering."), std::string::npos) << strict.out;

    const ChildRun asked = RenderTestWithoutGl("TUNNEL_ALLOW_NO_GL=1");
    EXPECT_EQ(asked.code, 0) << asked.out;
    EXPECT_NE(asked.out.find("[  SKIPPED ] MeshRendering."), std::string::npos) << asked.out;
}

}  // namespace
}  // namespace tr
