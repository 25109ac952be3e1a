#include "platform/screenshot.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tr {
namespace {

void Append(void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
    const auto* from = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), from, from + size);
}

// The whole of `bytes` in `path`, every write and the close checked: a full disk shows at
// the close, when the buffered bytes go out.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    int failed = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) failed = errno;
    if (std::fclose(f) != 0 && !failed) failed = errno;
    if (!failed) return true;
    error = "cannot write " + path + ": " + std::strerror(failed);
    // A cut-short picture is no picture; a device (/dev/full) is left alone.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return false;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        error = "no picture to write";
        return false;
    }
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(&Append, &png, width, height, 4, rgba.data(), width * 4)) {
        error = "cannot make a PNG of the picture";
        return false;
    }
    return WriteFile(path, png, error);
}

}  // namespace tr
