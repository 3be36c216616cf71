// Writing the return in memory as a return file: the header, every copy
// with the records of its fields, the summary area and the letters.
#pragma once
#include <string>

namespace returns {

// Writes the return to `path` (created or truncated), walking every copy
// through its form's layout and the work file, and flushes it to the disk.
// 1 written; 0 failed after its message (10 or 6 the file cannot be
// created, 11 a copy's layout cannot be loaded, 28 a copy's values cannot
// be fetched or were lost before, 5 a short write or flush). Leaves the
// last copy of each form type active.
int writeReturnFile(const std::string& path, const std::string& description);

}  // namespace returns
