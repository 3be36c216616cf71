// DOS file and directory services over the host file system. Paths inside the
// system are DOS paths ("C:\RETURNS\SMITH.R91", "B:FORMS.S91", "KEV91.OPT");
// each drive letter maps to a host directory (C: = "/" unless
// KEV91_DRIVE_C says otherwise; KEV91_DRIVE_<letter> maps any letter).
#pragma once
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace platform::dos {

// Critical-error codes recorded when a drive is unmapped or unreachable,
// as a DOS critical-error handler would have seen them (low four bits).
constexpr int kDriveNotReady = 2;
int lastCriticalError();       // 0 = none since the last clear
void clearCriticalError();

// Host directory of a drive letter, or nothing when the letter is unmapped.
std::optional<std::string> driveRoot(char letter);

// Current drive (upper-case letter) and its current directory ("\" or
// "\DIR\SUB", without the drive).
char currentDrive();
std::string currentDirectory(char drive);
bool setCurrentDrive(char letter);
bool setCurrentDirectory(const std::string& dosPath);

// The host path of a DOS path. Existing components are matched without
// regard to case; a missing last component (a file to be created) is taken
// in upper case. Fails, recording a critical error, on an unmapped drive.
std::optional<std::string> hostPath(const std::string& dosPath);

// The DOS path of a host path under some mapped drive (C: covers all).
std::optional<std::string> dosPathOf(const std::string& hostPath);

// A DOS path and the host path it leads to, found once for the several
// calls that one piece of work makes on the same file (load, save, put in
// place), instead of once in each of them.
struct FoundPath {
  std::string dos, host;
};
std::optional<FoundPath> findPath(const std::string& dosPath);
// A host file named by the user: its DOS path, and the very file named as
// its host path (a link is followed to the file it names).
std::optional<FoundPath> placeHostFile(const std::string& hostPath);

// Handle-based file access. Handles are small non-negative numbers; -1 fails.
using Handle = int;
enum class Access { Read, Write, ReadWrite };
Handle open(const std::string& dosPath, Access access);
Handle open(const FoundPath& path, Access access);
Handle create(const std::string& dosPath);   // creates or truncates
Handle create(const FoundPath& path);
// Creates (or truncates) the file a safe replace of `target` writes first:
// the target's name with `extension` (".$$$"), beside it and spelt as the
// host spells the target. The new name needs no look into the directory's
// listing, so that processes saving side by side into one directory do not
// each read it whole again. Its DOS path in `temporary`; -1 fails.
Handle createBeside(const std::string& target, const std::string& extension, std::string& temporary);
Handle createBeside(const FoundPath& target, const std::string& extension, FoundPath& temporary);
int read(Handle h, void* buffer, int count);  // bytes read, -1 on error
int write(Handle h, const void* buffer, int count);
// Positioned access: `count` bytes at `offset`, the file position left
// alone. Bytes read or written (short at the end of the file), -1 on error.
int readAt(Handle h, long offset, void* buffer, int count);
int writeAt(Handle h, long offset, const void* buffer, int count);
long fileSize(Handle h);   // -1 on error

// What the host tells of an open file without reading it: which file, its
// size and the times of its last change. A write or a cut by anyone gives a
// new stamp, unless it falls within the clock tick of the last one and
// leaves the size as it was.
struct FileStamp {
  uint64_t device = 0, inode = 0;
  int64_t size = -1, modified = 0, changed = 0;   // times in nanoseconds
  bool operator==(const FileStamp&) const = default;
};
bool fileStamp(Handle h, FileStamp& stamp);
enum class Origin { Start, Current, End };
long seek(Handle h, long offset, Origin origin);  // new position, -1 on error
bool close(Handle h);
bool remove(const std::string& dosPath);
bool remove(const FoundPath& path);
bool rename(const std::string& from, const std::string& to);

// What a safe replace of a file needs beyond DOS. flush writes the file's
// data through to the disk; flushDirectoryOf does the same for the names
// in the directory that holds the path (after a create, rename or link).
// File systems that cannot flush a directory count as flushed.
bool flush(Handle h);
bool flushDirectoryOf(const std::string& dosPath);
bool flushDirectoryOf(const FoundPath& path);
// A second name for an existing file; fails when `to` exists or the file
// system has no such names.
bool link(const std::string& from, const std::string& to);
// Renames `from` to `to` and replaces an existing file `to` in one step:
// at every instant `to` names the old file or the new one.
bool replace(const std::string& from, const std::string& to);
bool replace(const FoundPath& from, const FoundPath& to);
// Cuts (or extends) an open file to `size` bytes.
bool setSize(Handle h, long size);

// Files written whole under temporary names, each to replace the file of
// another name, put in place together: the data of all of them is written
// through to the disk in one pass, then each takes its name in one rename,
// then each directory that changed is flushed once. At every instant a
// target names its old file (or none) or the complete new one; what one
// flush costs is shared by the whole batch.
class ReplaceBatch {
 public:
  enum class Outcome { Done, NotFlushed, NotRenamed, DirectoryNotFlushed };

  ReplaceBatch();
  ReplaceBatch(const ReplaceBatch&) = delete;
  ReplaceBatch& operator=(const ReplaceBatch&) = delete;
  // Files never put in place are deleted; their targets stay as they were.
  ~ReplaceBatch();

  // `written` holds the whole new contents under the name `temporary`; the
  // batch takes the handle and closes it.
  void add(Handle written, const std::string& temporary, const std::string& target);
  void add(Handle written, FoundPath temporary, FoundPath target);
  size_t size() const { return entries_.size(); }

  // Starts writing every file out, the waits for the disk on threads of
  // their own, so that the caller may prepare the next batch meanwhile.
  // Nothing may be added after it until commit().
  void startFlush();

  // Puts every file in place (flushing them first unless startFlush did);
  // the outcome of each in the order added. A file that could not be
  // flushed or renamed is deleted and its target left as it was;
  // DirectoryNotFlushed: in place, but the new name may not survive a
  // crash. The batch is empty afterwards.
  std::vector<Outcome> commit();

 private:
  struct Entry {
    Handle handle;
    FoundPath temporary, target;
  };
  struct Flush;     // the flush under way
  struct Release;   // the files replaced by the last commit, being let go

  std::vector<Entry> entries_;
  std::unique_ptr<Flush> flush_;
  std::unique_ptr<Release> release_;
};

// A file this run alone uses: opened for reading and writing (created when
// missing, never truncated) and locked against every other run of a
// program. The lock lasts until the handle is closed.
enum class LockResult { Locked, Busy, Failed };
Handle openLocked(const std::string& dosPath, LockResult& result);
// True when the path names the very file the handle has open.
bool isOpenFile(Handle h, const std::string& dosPath);
bool isOpenFile(Handle h, const FoundPath& path);
bool exists(const std::string& dosPath);         // file or directory
bool isDirectory(const std::string& dosPath);
bool readWholeFile(const std::string& dosPath, std::vector<uint8_t>& bytes);
bool readWholeFile(const FoundPath& path, std::vector<uint8_t>& bytes);
// The rest of an open file, from its position to its end, in as few reads
// as its size allows.
bool readToEnd(Handle h, std::vector<uint8_t>& bytes);

// DOS packed date and time of a file.
uint16_t packDate(int year, int month, int day);
uint16_t packTime(int hour, int minute, int second);

// Directory search with DOS wildcard rules ('*' ends the name or extension
// part, '?' matches one character or nothing at the end of a part).
constexpr uint8_t kAttrDirectory = 0x10;
struct FindData {
  std::string name;     // upper-case 8.3 name as DOS would list it
  uint8_t attributes = 0;
  uint16_t date = 0, time = 0;
  uint32_t size = 0;
  // The host path of the entry, so that opening it needs no search again;
  // empty when several host names fold to this DOS name.
  std::string host;
};
class Finder {
 public:
  // attributes: 0 lists files only; kAttrDirectory also lists directories.
  bool first(const std::string& dosPattern, uint8_t attributes, FindData& found);
  bool next(FindData& found);
 private:
  std::vector<FindData> matches_;
  size_t position_ = 0;
};
bool wildcardMatch(const std::string& pattern, const std::string& name);

// Drive capacity and free space as the DOS free-space query gives them.
struct DiskSpace {
  uint32_t sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
  uint64_t totalBytes() const { return uint64_t(sectorsPerCluster) * bytesPerSector * totalClusters; }
  uint64_t freeBytes() const { return uint64_t(sectorsPerCluster) * bytesPerSector * freeClusters; }
};
bool diskSpace(char drive, DiskSpace& space);   // drive letter; 0 = current

}  // namespace platform::dos
