// The settings the return directory works with. They live in the program
// options and state, which the frame binds here once at start; unbound
// settings read as an empty directory, no sorting, no descriptions.
#pragma once
#include <string>

namespace returns {

struct DirectorySettings {
  const char* dataDirectory = nullptr;       // where .R91 and .BAK files are listed
  const char* priorYearDirectory = nullptr;  // where .R90 files are listed
  const char* sortOrder = nullptr;           // '1' none, '2' name, '3' oldest, '4' newest first
  const char* showDescriptions = nullptr;    // 'Y' reads each listed file's header
  bool* staleMark = nullptr;                 // the list must be read from disk again
};

DirectorySettings& directorySettings();

// The directories with trailing spaces removed.
std::string dataDirectory();
std::string priorYearDirectory();
char sortOrder();
bool showDescriptions();

bool directoryStale();
void markDirectoryStale(bool stale = true);

}  // namespace returns
