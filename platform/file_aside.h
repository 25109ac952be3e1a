#pragma once
// Moves a damaged file out of the way without deleting it: "<file>.corrupt-<UTC time>", with
// its SQLite journal files beside it.
#include <string>

namespace tr {

// The new name, or empty when the file is not there or cannot be renamed.
std::string MoveFileAside(const std::string& path);

}  // namespace tr
