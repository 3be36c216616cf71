// Reading a return file back into memory: the copy table, each copy's
// values and line links (the last copy of each form type active, the
// others pushed out to the work file), the summary area and the letters.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace returns {

struct LoadedReturn {
  std::string description;   // the header's 25 bytes up to a zero, space-padded
  // The file was written by the conversion utility: the whole return must
  // be recalculated once.
  bool needsRecalculation = false;
};

// Loads the return file at `path`. 1 loaded; 0 failed after message 10
// (cannot be opened), 28 (damaged) or 19 (work file), leaving a cleared
// return: no copies, empty summary area, no letters.
int loadReturnFile(const std::string& path, LoadedReturn& loaded);

// Loads the return from the bytes of a return file, showing nothing: 0
// loaded, otherwise message 28 or 19 with the return cleared. `problem`,
// when given, tells what was wrong with a damaged file.
int readReturnImage(const std::vector<uint8_t>& bytes, LoadedReturn& loaded, std::string* problem = nullptr);

// The catalogue counters, copy table, summary area and letter flags of an
// empty return (no copy 0 yet).
void clearReturn();

}  // namespace returns
