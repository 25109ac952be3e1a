#pragma once
// Replaces a file's contents all at once: written to "<file>.tmp", flushed to the disk,
// then renamed over the file (and the folder flushed), so a program killed at any moment
// leaves the old contents or the new ones, never a part of either. A leftover "<file>.tmp"
// is never read; the next write of the file replaces it.
#include <string>

namespace tr {

// False, with the reason in `error`, when the file could not be replaced (the old one stays).
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace tr
