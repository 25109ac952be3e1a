#pragma once
// Writing a rendered frame to a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace tr {

// `rgba`: width x height pixels, 4 bytes each, the top row first. False with the reason in
// `error` when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error);

}  // namespace tr
