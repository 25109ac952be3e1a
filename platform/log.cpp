/*
 * Fans each log line out to stderr, an optional file and the registered sinks, all through Write.
 * The file handle, quiet flag and sink table are shared by the whole process, with no locking
 * here.
 */
#include "platform/log.h"

#include <cstdio>
#include <ctime>
#include <map>

namespace tr::Log {
namespace {

std::FILE* g_file = nullptr;
bool g_quiet = false;
// Built on first use, so a sink can be added during another file's static initialisation.
std::map<int, Sink>& Sinks() {
    static std::map<int, Sink> sinks;
    return sinks;
}
int g_next_sink = 1;

void Write(const char* level, const std::string& text) {
    if (!g_quiet) std::fprintf(stderr, "%s: %s\n", level, text.c_str());
    if (g_file) {
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        gmtime_r(&now, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
        std::fprintf(g_file, "%s %s: %s\n", stamp, level, text.c_str());
        // Flushed per line so that the last lines survive a crash.
        std::fflush(g_file);
    }
    for (auto& [id, sink] : Sinks()) sink(level, text);
}

}  // namespace

void Info(const std::string& line) { Write("info", line); }
void Warning(const std::string& line) { Write("warning", line); }
void Error(const std::string& line) { Write("error", line); }

bool OpenFile(const std::string& path) {
    // The old file is closed first, so a failed open leaves no log file at all.
    CloseFile();
    g_file = std::fopen(path.c_str(), "a");
    return g_file != nullptr;
}

void CloseFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

void SetQuiet(bool quiet) { g_quiet = quiet; }

int AddSink(Sink sink) {
    int id = g_next_sink++;
    Sinks()[id] = std::move(sink);
    return id;
}

void RemoveSink(int id) { Sinks().erase(id); }

}  // namespace tr::Log
