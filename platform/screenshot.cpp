/*
 * Checks that the pixel buffer covers the whole picture, then has stb_image_write encode it and
 * turns a failure into a readable reason.
 */
#include "platform/screenshot.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>

namespace tr {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        error = "no picture to write";
        return false;
    }
    // Cleared first, so that a code left by an earlier call is not reported as the reason.
    errno = 0;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + path +
                (errno ? std::string(": ") + std::strerror(errno) : std::string());
        return false;
    }
    return true;
}

}  // namespace tr
