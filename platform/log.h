#pragma once
// The log: every line goes to stderr and, once a file is opened, to the log file.
#include <functional>
#include <string>

namespace tr::Log {

void Info(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);

// Opens (appends to) the log file; false if it cannot be written (the log stays on stderr).
bool OpenFile(const std::string& path);
void CloseFile();
// Silences stderr (tests keep their output clean); the file and the sinks still get lines.
void SetQuiet(bool quiet);
// A sink sees every line as "level: text"; used by tests to read the log.
using Sink = std::function<void(const std::string& level, const std::string& text)>;
int AddSink(Sink sink);
void RemoveSink(int id);

}  // namespace tr::Log
