/*
 * Turns level events into JSON lines stamped with UTC time. The file is opened once in the
 * constructor and held until destruction; if opening fails, reports are dropped after a single
 * warning.
 */
#include "platform/analytics.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace tr {
namespace {

std::string IsoNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    // With a four-digit year the text takes 20 characters plus the terminator, well within the
    // buffer.
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace

JsonlAnalytics::JsonlAnalytics(std::string path) : path_(std::move(path)) {
    // Append mode keeps the lines of earlier runs.
    file_ = std::fopen(path_.c_str(), "a");
}

JsonlAnalytics::~JsonlAnalytics() {
    if (file_) std::fclose(file_);
}

void JsonlAnalytics::WriteLine(const std::string& line) {
    if (!file_) {
        if (!warned_) Log::Warning("cannot write analytics to " + path_);
        warned_ = true;
        return;
    }
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    // Flushing per line hands each report to the system even if the program later ends abruptly.
    std::fflush(file_);
}

void JsonlAnalytics::LevelStarted(const std::string& level) {
    nlohmann::json j = {{"event", "level_started"}, {"level", level}, {"time", IsoNow()}};
    WriteLine(j.dump());
}

void JsonlAnalytics::LevelFinished(const std::string& level, bool completed, float score) {
    nlohmann::json j = {{"event", "level_finished"},
                        {"level", level},
                        {"completed", completed},
                        {"score", score},
                        {"time", IsoNow()}};
    WriteLine(j.dump());
}

}  // namespace tr
