// Returns whose last save did not finish. A save never leaves a return
// without its <name>.R91, but an earlier program run that was stopped while
// saving may have: then a complete <name>.$$$ (written, not yet renamed)
// holds the last save, or a <name>.BAK beside the <name>.$$$ that the
// stopped save left holds the one before. A backup without such a trace is
// the normal state of a deleted return and is left to "restore from backup".
#pragma once
#include <string>
#include <vector>

namespace returns {

struct UnfinishedSave {
  std::string name;     // without extension
  std::string source;   // ".$$$" or ".BAK"
  bool operator==(const UnfinishedSave&) const = default;
};

// The unfinished saves of a directory, by name.
std::vector<UnfinishedSave> findUnfinishedSaves(const std::string& directory);

// True for a file that is a whole return file: a header, copies with their
// fields, the summary block and at most the two letters, ending exactly
// after the last record.
bool isCompleteReturnFile(const std::string& path);

// Gives the return its <name>.R91 again from the source: a complete .$$$
// takes the name; a backup gets it as a second name (or a copy) and stays,
// and the torn .$$$ goes. 1 done; 0 after message 11 or 5.
int recoverReturn(const std::string& directory, const UnfinishedSave& save);

// For each unfinished save of the directory: message 47 and the question
// whether to recover it; each is asked once per run. True when any return
// was recovered (the directory list must be read again).
bool offerRecovery(const std::string& directory);

}  // namespace returns
