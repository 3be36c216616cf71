// Writing the return in memory as a return file: the header, every copy
// with the records of its fields, the summary area and the letters.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace returns {

// Writes the return to `path` (created or truncated), walking every copy
// through its form's layout and the work file, and flushes it to the disk.
// 1 written; 0 failed after its message (10 or 6 the file cannot be
// created, 11 a copy's layout cannot be loaded, 28 a copy's values cannot
// be fetched or were lost before, 5 a short write or flush). Leaves the
// last copy of each form type active.
int writeReturnFile(const std::string& path, const std::string& description);

// The same, showing nothing but the progress text: 0 written, otherwise the
// message of the failure.
int putReturnFile(const std::string& path, const std::string& description);

// The bytes of the return file of the return in memory, built in one
// buffer. 0, or message 11 or 28 as for writing the file.
int buildReturnImage(const std::string& description, std::vector<uint8_t>& image);

// Writes finished bytes as the file at `path` in one write and flushes
// them. 0 written, otherwise message 10, 6 or 5 as for writing a return.
int putImageFile(const std::string& path, const std::vector<uint8_t>& image);

}  // namespace returns
