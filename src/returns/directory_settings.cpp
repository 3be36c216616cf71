/*
 * Gives the bound settings usable values, with defaults where a pointer is null.
 */
#include "returns/directory_settings.h"

namespace returns {
namespace {

// Starts true, so without a bound mark the first read goes to disk.
bool ownStaleMark = true;

std::string trimmed(const char* text) {
  std::string s = text ? text : "";
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Returns a reference, so reading and setting reach the same mark, bound or own.
bool& staleMark() {
  bool* bound = directorySettings().staleMark;
  return bound ? *bound : ownStaleMark;
}

}  // namespace

DirectorySettings& directorySettings() {
  static DirectorySettings settings;
  return settings;
}

std::string dataDirectory() { return trimmed(directorySettings().dataDirectory); }
std::string priorYearDirectory() { return trimmed(directorySettings().priorYearDirectory); }

// Only the first character counts: '3' is kept, while '7' or a null pointer gives '1'.
char sortOrder() {
  const char* order = directorySettings().sortOrder;
  return order && *order >= '1' && *order <= '4' ? *order : '1';
}

bool showDescriptions() {
  const char* flag = directorySettings().showDescriptions;
  return flag && *flag == 'Y';
}

bool directoryStale() { return staleMark(); }
void markDirectoryStale(bool stale) { staleMark() = stale; }

}  // namespace returns
