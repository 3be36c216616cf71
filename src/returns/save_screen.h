// The Save screen: data directory, file name and description of the return
// on page 4 of the main screen library, and the save itself.
#pragma once
#include "screen_fields.h"
#include <string>

namespace returns {


// What the screen edits; the caller keeps them for the next save.
struct SaveFields {
  std::string directory;     // the data directory, up to 35 characters
  std::string name;          // the return's file name, up to 8 characters
  std::string description;   // 25 characters
  // Set when a save succeeded: the return directory list must be read
  // again.
  bool directoryListStale = false;
};

// 1 when the return was saved, 0 when the user left without saving.
int saveScreen(SaveFields& fields);

// The directory as typed, for building paths: trailing spaces cut, a lone
// drive letter made "A:\", a drive "A:" made "A:\".
std::string saveDirectory(const std::string& typed);

}  // namespace returns
