// The program's pictures: --screenshot writes the last headless frame as a PNG; without a
// GL context the game still runs, and only the screenshot fails.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/gl_required.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code;
    std::string err;
};

class Screenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tr-shot-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    Outcome Program(const std::string& env, const std::string& args) {
        const std::string err = (dir / "err").string();
        // The silent sound driver keeps the audio device's messages out of stderr.
        const std::string cmd = "ALSOFT_DRIVERS=null " + env + " " + TUNNEL_BINARY +
                                " --data-dir " + (dir / "data").string() + " " + args +
                                " >/dev/null 2>" + err;
        const int status = std::system(cmd.c_str());
        std::ifstream f(err);
        std::stringstream ss;
        ss << f.rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ss.str()};
    }
    // Width and height from the PNG's header; (0, 0) if it is not a PNG.
    static std::pair<int, int> PngSize(const fs::path& file) {
        std::ifstream f(file, std::ios::binary);
        unsigned char h[24] = {};
        f.read(reinterpret_cast<char*>(h), sizeof h);
        if (!f || h[1] != 'P' || h[2] != 'N' || h[3] != 'G' ||
            std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
            return {0, 0};
        auto be = [&](int at) {
            return h[at] << 24 | h[at + 1] << 16 | h[at + 2] << 8 | h[at + 3];
        };
        return {be(16), be(20)};
    }
    static int Count(const std::string& text, const std::string& needle) {
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
            ++n;
        return n;
    }

    fs::path dir;
};

TEST_F(Screenshot, HeadlessRunWritesTheLastFrameAtTheRequestedSize) {
    const struct {
        std::string size;
        int w, h;
    } cases[] = {{"", 720, 1280}, {"--size 320x200", 320, 200}};
    for (const auto& c : cases) {
        const fs::path png = dir / "shot.png";
        fs::remove(png);
        const Outcome r = Program(
            "", "--headless --level 1 --frames 20 " + c.size + " --screenshot " + png.string());
        if (Count(r.err, "no offscreen rendering")) TR_WITHOUT_GL(r.err);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(PngSize(png), std::make_pair(c.w, c.h)) << c.size;
        EXPECT_EQ(Count(r.err, "screenshot"), 0) << r.err;
    }
}

TEST_F(Screenshot, WithoutAContextTheGameRunsAndOnlyTheScreenshotFails) {
    // SDL's dummy video driver has no GL: the same path as a machine without Mesa.
    const fs::path png = dir / "shot.png";
    Outcome r = Program("SDL_VIDEODRIVER=dummy",
                        "--headless --level 1 --frames 20 --screenshot " + png.string());
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(Count(r.err, "no offscreen rendering"), 1) << r.err;
    EXPECT_EQ(Count(r.err, "cannot write the screenshot"), 1) << r.err;
    EXPECT_EQ(Count(r.err, "Archon has started"), 1) << r.err;
    EXPECT_FALSE(fs::exists(png));

    r = Program("SDL_VIDEODRIVER=dummy", "--headless --level 1 --frames 20");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Count(r.err, "no offscreen rendering"), 1) << r.err;
}

// A picture that cannot be written to its end (a full disk: /dev/full takes nothing) is no
// picture: exit code 1 and one line, the device left as it is.
TEST_F(Screenshot, PictureThatCannotBeWrittenExitsOne) {
    const fs::path png = dir / "full.png";
    fs::create_symlink("/dev/full", png);
    const Outcome r =
        Program("", "--headless --level 1 --frames 5 --size 64x64 --screenshot " + png.string());
    if (Count(r.err, "no offscreen rendering")) TR_WITHOUT_GL(r.err);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(Count(r.err, "error: "), 1) << r.err;
    EXPECT_EQ(Count(r.err, "cannot write the screenshot: cannot write " + png.string() +
                               ": No space left on device"),
              1)
        << r.err;
    EXPECT_TRUE(fs::exists("/dev/full"));
}

TEST_F(Screenshot, WindowWithoutADisplayFailsClearly) {
    const Outcome r = Program("SDL_VIDEODRIVER=dummy", "--frames 5");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(Count(r.err, "--headless"), 1) << r.err;
}

// No display at all and no driver asked for: SDL would fall back to one that shows nothing,
// and the game would play unseen.
TEST_F(Screenshot, NoDisplayAtAllSaysSoAndHowToRunHeadless) {
    const Outcome r = Program("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 5");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(Count(r.err, "error: no display found"), 1) << r.err;
    EXPECT_EQ(Count(r.err, "--headless"), 1) << r.err;
}

}  // namespace
}  // namespace tr
