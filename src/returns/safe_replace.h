// The steps that give a return file a new contents without a moment in
// which no complete file bears its name: the new file is complete and on
// the disk before it takes the name in one rename, and a backup is a second
// name of the old file (or a complete copy of it).
#pragma once
#include <string>

namespace returns {

// `backup` becomes the old contents of `path`: a second name of the file,
// or, where the file system has none, a copy flushed to the disk. An older
// backup is deleted first. False when neither could be made.
bool keepAsBackup(const std::string& path, const std::string& backup);

// True for a file that is there but cannot be opened for writing: it could
// not be truncated, so it is not replaced either.
bool readOnlyFile(const std::string& path);

// `complete` takes the name `path`, replacing the old file in one step, and
// the directory is flushed so that the new name survives a crash.
// 0 done; otherwise the message of the failure (11 the rename, 5 the flush).
int putInPlace(const std::string& complete, const std::string& path);

}  // namespace returns
