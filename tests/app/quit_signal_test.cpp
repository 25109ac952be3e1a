// SIGINT, SIGTERM and SIGHUP end a run cleanly, headless or in a window: the program says so, exits
// normally and saves the progress as a quit does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/game_app.h"
#include "app/quit_signals.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/sqlite_store.h"
#include "tests/support/child_process.h"
#include "tests/support/game_fixture.h"
#include "tests/support/gl_required.h"
#include "tests/support/test_dir.h"

namespace tr {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using test::Slurp;
using test::WaitForExit;

class QuitSignal : public test::TestDirFixture {
  protected:
    QuitSignal() : TestDirFixture("tr-signal-") {}
};

TEST_F(QuitSignal, EndsAHeadlessOrWindowedRunCleanly) {
    const struct {
        const char* mode;
        int signal;
        const char* name;
    } cases[] = {{"--headless", SIGINT, "SIGINT"},
                 {"--headless", SIGTERM, "SIGTERM"},
                 // The terminal closed, or a logout.
                 {"--headless", SIGHUP, "SIGHUP"},
                 // A window on SDL's offscreen driver: the windowed loop with no display.
                 {"", SIGTERM, "SIGTERM"}};
    for (const auto& c : cases) {
        const std::string data = (dir / c.name).string() + c.mode;
        const std::string err = data + ".err";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 2);
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::setenv("ALSOFT_DRIVERS", "null", 1);
            if (*c.mode)
                ::execl(TUNNEL_BINARY, TUNNEL_BINARY, c.mode, "--frames", "100000000", "--data-dir",
                        data.c_str(), nullptr);
            else
                ::execl(TUNNEL_BINARY, TUNNEL_BINARY, "--frames", "100000000", "--data-dir",
                        data.c_str(), nullptr);
            ::_exit(127);
        }
        // Signal once the game is playing its frames.
        const auto until = Clock::now() + std::chrono::seconds(60);
        while (Slurp(err).find("Archon has started") == std::string::npos && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::kill(child, c.signal);
        int status = 0;
        const bool ended = WaitForExit(child, status, std::chrono::seconds(30));
        const std::string text = Slurp(err);
        if (!*c.mode && text.find("OpenGL") != std::string::npos && ended &&
            test::SkippingWithoutGlAllowed())
            continue;  // the window needs GL even on the offscreen driver
        EXPECT_TRUE(ended) << c.mode << " " << c.name << ": still running\n" << text;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << c.mode << " " << c.name << "\n"
            << text;
        EXPECT_NE(text.find(std::string("info: stopping on ") + c.name), std::string::npos)
            << c.mode << "\n"
            << text;
    }
}

// The progress changed since the last save reaches the store when a signal ends the run.
TEST_F(QuitSignal, SavesTheProgressAsAQuitDoes) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        const std::string data = (dir / std::to_string(signal)).string();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // no pictures needed
            ::setenv("ALSOFT_DRIVERS", "null", 1);
            Log::SetQuiet(true);
            CatchQuitSignals();
            Options options;
            options.headless = true;
            options.frames = 100000000;
            options.dataDir = data;
            GameApp app(options);
            if (!app.Init()) ::_exit(10);
            app.Frame(options.dt);  // the scene starts: the progress is loaded
            Archon::Instance().GameManager().SetRings(77);
            ::raise(signal);
            ::_exit(app.RunHeadless());
        }
        int status = 0;
        ASSERT_TRUE(WaitForExit(child, status, std::chrono::seconds(60)));
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << signal << " itself";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        test::LogCapture quiet;
        SqliteStore store(data + "/progress.db");
        EXPECT_EQ(store.GetInt("Rings", -1), 77) << "signal " << signal;
    }
}

}  // namespace
}  // namespace tr
