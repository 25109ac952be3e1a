/*
 * Renames a damaged file to a name stamped with the current UTC time, then gives its journal files
 * the same stamp.
 */
#include "platform/file_aside.h"

#include <ctime>
#include <filesystem>

namespace tr {

std::string MoveFileAside(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return "";
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
    const std::string aside = path + ".corrupt-" + stamp;
    std::filesystem::rename(path, aside, ec);
    if (ec) return "";
    // Errors are ignored here: these files may not exist, and the main one has already moved.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        std::filesystem::rename(path + suffix, aside + suffix, ec);
    return aside;
}

}  // namespace tr
