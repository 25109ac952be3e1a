/*
 * Builds the new contents in a temporary file and swaps it in by rename; failures up to that point
 * go through one lambda that fills the error and removes the temporary file.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tr {

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
    const std::string temp = path + ".tmp";
    auto fail = [&](const char* what) {
        // The message is built before the remove, which may change errno; for the same reason the
        // callers restore errno after closing.
        error = std::string("cannot ") + what + " " + temp + ": " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    };
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("write");
    // A write may take only part of the text: of 1000 bytes perhaps 600, then the remaining 400
    // from offset 600.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return fail("write");
        }
        done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return fail("flush");
    }
    if (::close(fd) != 0) return fail("close");
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    // The rename itself reaches the disk with the folder.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    // The file is already replaced here, so a folder that cannot be opened does not turn the
    // result into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace tr
