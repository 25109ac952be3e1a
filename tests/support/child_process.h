#pragma once
// The program run as a child process that a test signals and waits for.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tr::test {

inline std::string Slurp(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Waits for the child's exit; false (after SIGKILL) if it has not ended within `limit`.
inline bool WaitForExit(pid_t child, int& status, std::chrono::seconds limit) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        if (::waitpid(child, &status, WNOHANG) == child) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return false;
}

// Starts the program with `args`, its stderr into `err`, without sound or a display.
inline pid_t StartProgram(std::initializer_list<std::string> args, const std::string& err) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 2);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    std::vector<std::string> words{TUNNEL_BINARY};
    words.insert(words.end(), args);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execv(TUNNEL_BINARY, argv.data());
    ::_exit(127);
}

// Waits until the child's stderr holds `text` (or `limit` has passed).
inline bool WaitForLine(const std::string& err, const std::string& text,
                        std::chrono::seconds limit) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + limit;
    while (Slurp(err).find(text) == std::string::npos) {
        if (Clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace tr::test
