// Files the caller names on the command line, in the host's own terms (not
// DOS paths): JSON texts read and written by the modes without a screen,
// and the standard output and error streams.
#pragma once
#include <string>

namespace platform {

// The path made absolute against the directory the program was started
// in (the program later moves to its own directory).
std::string absoluteHostPath(const std::string& path);

// The whole file; false with the reason.
bool readHostFile(const std::string& path, std::string& text, std::string& error);

// Replaces the file in one step: written beside it, flushed, renamed over
// it. False with the reason; the old file is then untouched.
bool replaceHostFile(const std::string& path, const std::string& text, std::string& error);

void writeStandardOutput(const std::string& text);
void writeStandardError(const std::string& text);

}  // namespace platform
