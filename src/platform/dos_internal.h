// Helpers shared by the DOS file services; not for use outside the platform.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace platform::dos::internal {

// What a critical-error handler would have done: remember the code.
void recordCriticalError(int code);

std::string upperCase(std::string text);

// Forgets the current drive and directories; the next DOS call finds them
// again from the host's working directory, as at program start.
void resetDrives();

// True for a name that DOS could hold in a directory entry: 1-8 characters,
// optionally a dot and 1-3 more, none of them a character DOS forbids.
bool isShortName(const std::string& name);

// Which host directory, and its time of last change.
struct DirectoryStamp {
  dev_t device = 0;
  ino_t inode = 0;
  struct timespec modified {};
  bool operator==(const DirectoryStamp& o) const {
    return device == o.device && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};
// False when `directory` is no host directory.
bool stampOf(const std::string& directory, DirectoryStamp& stamp);
int64_t currentTime();   // nanoseconds

// The host name that the DOS name `name` of a directory in `directory` was
// found at before, while `directory` had the stamp it has now.
std::optional<std::string> foundDirectory(const std::string& directory, const DirectoryStamp& stamp,
                                          const std::string& name);
// Keeps what a look for `name` in `directory`, stamped before the look
// began at `lookedAt`, found.
void directoryFound(const std::string& directory, const DirectoryStamp& stamp, int64_t lookedAt,
                    const std::string& name, const std::string& hostName);

// The host name in `directory` that folds to `upperName`, from a listing
// read once and kept while the directory is unchanged.
std::optional<std::string> directoryEntry(const std::string& directory, const std::string& upperName);
// Around each change this program makes to a directory (create, rename,
// delete, link): before it, with the host paths it will remove and add
// (either may be empty), and after it succeeded, so that the kept listings
// and found directories follow the change.
void directoryChanging(const std::string& removed, const std::string& added);
void directoryChanged(const std::string& removed, const std::string& added);
// What a kept listing, current and settled, tells of `upperName`: the
// host name, or that there is none; nothing when it cannot tell.
std::optional<std::optional<std::string>> keptEntry(const std::string& directory, const std::string& upperName);
// Drops every kept listing and found directory.
void forgetDirectories();

// The host descriptor behind a handle, -1 when it is not open.
int hostDescriptor(int handle);
// Counts one change to the disk for the fault hook; true when it refuses it.
bool changeRefused();
// Errors that only say the file system has nothing to flush this way.
bool flushNotSupported(int error);

}  // namespace platform::dos::internal
