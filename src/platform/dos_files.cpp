// Handle-based file access over host files, with DOS meanings: handles are
// small numbers, create truncates, rename never replaces an existing file,
// delete removes files only. Every change to the disk passes the fault hook
// of the tests first.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <vector>

#include "platform/dos_files.h"
#include "platform/dos_internal.h"
#include "platform/file_faults.h"

namespace platform::dos {
namespace {

// A handle is an index into this table, so entries are never removed or moved, only marked free;
// otherwise handles still held by callers would lead to other files.
std::vector<int>& handles() {
  static std::vector<int> table;  // host descriptor per handle, -1 when free
  return table;
}

// Takes over the descriptor and gives it the lowest free slot: with {3, -1, 5} the next file
// becomes handle 1. A failed open passes straight through as -1, so callers can wrap the open call
// directly.
Handle adopt(int fd) {
  if (fd < 0) return -1;
  auto& table = handles();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i] < 0) {
      table[i] = fd;
      return Handle(i);
    }
  table.push_back(fd);
  return Handle(table.size() - 1);
}

// Negative, out-of-range and closed handles all come out as -1, which is the one test each handle
// function needs before it touches the host.
int descriptor(Handle h) {
  const auto& table = handles();
  return h >= 0 && size_t(h) < table.size() ? table[size_t(h)] : -1;
}

bool hostStat(const std::string& dosPath, struct stat& st) {
  auto host = hostPath(dosPath);
  return host && ::stat(host->c_str(), &st) == 0;
}

struct FaultState {
  faults::Kind kind = faults::Kind::None;
  int strikeAt = 0;
  int changes = 0;
  bool stopped = false;
};

FaultState& faultState() {
  static FaultState state;
  return state;
}

// Counts one change to the disk; true when the fault hook refuses it.
bool refused() {
  // With StopAll armed at 3, changes 1 and 2 pass, 3 is refused and sets stopped, and everything
  // after is refused too. Any other armed kind refuses number 3 alone. Counting goes on in every
  // case.
  FaultState& f = faultState();
  ++f.changes;
  if (f.stopped) return true;
  if (f.kind == faults::Kind::None || f.changes != f.strikeAt) return false;
  if (f.kind == faults::Kind::StopAll) f.stopped = true;
  return true;
}

// A file that would grow past the process's size limit makes the write
// short, as a full disk does, instead of ending the program. Set whenever
// a file is opened for writing, so that no other setting of the signal
// outlasts it.
void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

// Inode numbers are unique only within one file system, so the device must match as well.
bool sameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A change to the names of a directory, told to the kept listings before
// and after it is made.
bool changeNames(const std::string& removed, const std::string& added, bool (*apply)(const char*, const char*)) {
  // The first call must come before the change: it drops listings that another program has already
  // made stale. Afterwards directoryChanged gives the listing the new stamp, which would hide such
  // a foreign change.
  internal::directoryChanging(removed, added);
  if (!apply(removed.c_str(), added.c_str())) return false;
  // Skipped on failure, so the listing keeps its names and old stamp. For a rename the old name is
  // dropped before the new one is added, so a change of case ends with the new spelling.
  internal::directoryChanged(removed, added);
  return true;
}

int openCreating(const std::string& host, int flags) {
  // The empty first path means that no name goes away. The file may exist already; adding a name
  // the listing holds changes nothing in it.
  internal::directoryChanging({}, host);
  const int fd = ::open(host.c_str(), flags, 0644);
  if (fd >= 0) internal::directoryChanged({}, host);
  return fd;
}

}  // namespace

namespace internal {

int hostDescriptor(int handle) { return descriptor(handle); }
bool changeRefused() { return refused(); }
// These errors say that the file system cannot sync this descriptor, not that data was lost; both
// flush functions turn them into success.
bool flushNotSupported(int error) { return error == EINVAL || error == ENOTSUP || error == EROFS; }

}  // namespace internal

using internal::flushNotSupported;

namespace faults {

// Starts the count afresh, so n is relative to this call: 1 refuses the very next change, and 0
// never strikes because counting begins at 1.
void arm(Kind kind, int n) { faultState() = FaultState{kind, n, 0, false}; }
void disarm() { faultState() = FaultState{}; }
int changes() { return faultState().changes; }
bool stopped() { return faultState().stopped; }

}  // namespace faults

// A directory is no file to open.
int openHost(const std::string& host, Access access) {
  const int flags = access == Access::Read ? O_RDONLY : access == Access::Write ? O_WRONLY : O_RDWR;
  if (access != Access::Read) ignoreFileSizeSignal();
  const int fd = ::open(host.c_str(), flags | O_CLOEXEC);
  struct stat st;
  // The host opens a directory for reading without complaint, so the type is checked here, on the
  // descriptor itself rather than on a name that could change in between.
  if (fd >= 0 && (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))) {
    ::close(fd);
    return -1;
  }
  return fd;
}

Handle open(const std::string& dosPath, Access access) {
  auto host = hostPath(dosPath);
  if (!host) return -1;
  return adopt(openHost(*host, access));
}

Handle open(const FoundPath& path, Access access) { return adopt(openHost(path.host, access)); }

Handle create(const std::string& dosPath) {
  auto found = findPath(dosPath);
  return found ? create(*found) : -1;
}

Handle create(const FoundPath& path) {
  // Asked before the open, because O_TRUNC empties an existing file at once; a refused create
  // leaves the old contents alone.
  if (refused()) return -1;
  ignoreFileSizeSignal();
  return adopt(openCreating(path.host, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC));
}

// temporary is set as soon as the target resolves, even when the handle returned is -1; it is left
// alone when the target does not resolve.
Handle createBeside(const std::string& target, const std::string& extension, std::string& temporary) {
  auto found = findPath(target);
  if (!found) return -1;
  FoundPath beside;
  const Handle h = createBeside(*found, extension, beside);
  temporary = beside.dos;
  return h;
}

Handle createBeside(const FoundPath& target, const std::string& extension, FoundPath& temporary) {
  auto stemOf = [](const std::string& path, size_t nameAt) {
    // A dot counts only past the first character of the name. For "C:\A\DATA.TXT" the name starts
    // at 5 and the dot is at 9, giving "C:\A\DATA"; a dot in a directory name or at the start of
    // the file name is kept.
    const size_t dot = path.rfind('.');
    return dot != std::string::npos && dot > nameAt ? path.substr(0, dot) : path;
  };
  const size_t hostName = target.host.find_last_of('/') + 1;
  const size_t dosName = target.dos.find_last_of("\\:") + 1;   // 0 when the target has no directory
  temporary = {stemOf(target.dos, dosName) + extension, stemOf(target.host, hostName) + extension};
  if (refused()) return -1;
  ignoreFileSizeSignal();
  return adopt(openCreating(temporary.host, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC));
}

// The host may deliver less than asked, so it reads on until count is reached or the file ends; a
// short result therefore means end of file. An error gives -1 even after some bytes have arrived.
int read(Handle h, void* buffer, int count) {
  const int fd = descriptor(h);
  if (fd < 0 || count < 0) return -1;
  int total = 0;
  auto* out = static_cast<char*>(buffer);
  while (total < count) {
    const ssize_t n = ::read(fd, out + total, size_t(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    total += int(n);
  }
  return total;
}

int write(Handle h, const void* buffer, int count) {
  const int fd = descriptor(h);
  if (fd < 0 || count < 0) return -1;
  int total = 0;
  const auto* in = static_cast<const char*>(buffer);
  if (refused()) {
    // A torn write: the first half reaches the file.
    const bool stopped = faultState().stopped && faultState().changes != faultState().strikeAt;
    // The change that trips StopAll is still torn, while those after it write nothing. A torn
    // write of 10 bytes puts 5 in the file and returns 5; a single byte cannot be halved and
    // fails.
    if (stopped || count < 2) return -1;
    const ssize_t n = ::write(fd, in, size_t(count / 2));
    return n > 0 ? int(n) : -1;
  }
  while (total < count) {
    const ssize_t n = ::write(fd, in + total, size_t(count - total));
    if (n < 0 && errno == EINTR) continue;
    // Bytes already written are reported rather than the error, so the caller must compare the
    // result with count to notice a failure.
    if (n <= 0) return total > 0 ? total : -1;  // a full disk writes short
    total += int(n);
  }
  return total;
}

// pread takes its own offset and leaves the handle's position alone, so this can be mixed with
// read and seek on the same handle.
int readAt(Handle h, long offset, void* buffer, int count) {
  const int fd = descriptor(h);
  if (fd < 0 || count < 0 || offset < 0) return -1;
  int total = 0;
  auto* out = static_cast<char*>(buffer);
  while (total < count) {
    const ssize_t n = ::pread(fd, out + total, size_t(count - total), off_t(offset) + total);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    total += int(n);
  }
  return total;
}

// Tears and shortens as write does, but at the given offset and without moving the handle's
// position.
int writeAt(Handle h, long offset, const void* buffer, int count) {
  const int fd = descriptor(h);
  if (fd < 0 || count < 0 || offset < 0) return -1;
  int total = 0;
  const auto* in = static_cast<const char*>(buffer);
  if (refused()) {
    // A torn write: the first half reaches the file.
    const bool stopped = faultState().stopped && faultState().changes != faultState().strikeAt;
    if (stopped || count < 2) return -1;
    const ssize_t n = ::pwrite(fd, in, size_t(count / 2), off_t(offset));
    return n > 0 ? int(n) : -1;
  }
  while (total < count) {
    const ssize_t n = ::pwrite(fd, in + total, size_t(count - total), off_t(offset) + total);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return total > 0 ? total : -1;  // a full disk writes short
    total += int(n);
  }
  return total;
}

long fileSize(Handle h) {
  const int fd = descriptor(h);
  struct stat st;
  return fd >= 0 && ::fstat(fd, &st) == 0 ? long(st.st_size) : -1;
}

// Device and inode tell which file it is; size and the two times, in nanoseconds, tell whether it
// was altered. The change time also moves when only attributes, such as permissions, change.
bool fileStamp(Handle h, FileStamp& stamp) {
  const int fd = descriptor(h);
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0) return false;
  stamp.device = uint64_t(st.st_dev);
  stamp.inode = uint64_t(st.st_ino);
  stamp.size = int64_t(st.st_size);
  stamp.modified = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.changed = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return true;
}

long seek(Handle h, long offset, Origin origin) {
  const int fd = descriptor(h);
  if (fd < 0) return -1;
  const int whence = origin == Origin::Start ? SEEK_SET : origin == Origin::Current ? SEEK_CUR : SEEK_END;
  const off_t position = ::lseek(fd, off_t(offset), whence);
  return position < 0 ? -1 : long(position);
}

bool close(Handle h) {
  const int fd = descriptor(h);
  if (fd < 0) return false;
  // The slot is freed before the host closes the descriptor, so the handle is gone even when false
  // is returned for a failed close.
  handles()[size_t(h)] = -1;
  return ::close(fd) == 0;
}

bool remove(const std::string& dosPath) {
  auto found = findPath(dosPath);
  return found && remove(*found);
}

bool remove(const FoundPath& path) {
  struct stat st;
  // lstat judges the name itself: a symbolic link to a directory counts as a file here, and unlink
  // takes away the link, not its target. A path rejected here does not use up a counted change.
  if (::lstat(path.host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return !refused() && changeNames(path.host, {}, [](const char* from, const char*) { return ::unlink(from) == 0; });
}

bool rename(const std::string& from, const std::string& to) {
  auto source = hostPath(from);
  if (!source) return false;
  auto target = hostPath(to);
  if (!target) return false;
  struct stat s, t;
  if (::lstat(source->c_str(), &s) != 0) return false;
  // Only a change of case of the same file may meet an existing name.
  if (::lstat(target->c_str(), &t) == 0 && !sameInode(s, t)) return false;
  return !refused() && changeNames(*source, *target, [](const char* from, const char* to) { return ::rename(from, to) == 0; });
}

bool flush(Handle h) {
  const int fd = descriptor(h);
  if (fd < 0 || refused()) return false;
  // The data and what is needed to read it back; the file's times may wait.
  while (::fdatasync(fd) != 0) {
    if (errno == EINTR) continue;
    // Any other error means the data may not have reached the disk, and the caller gets false.
    return flushNotSupported(errno);
  }
  return true;
}

bool flushDirectoryOf(const std::string& dosPath) {
  auto found = findPath(dosPath);
  return found && flushDirectoryOf(*found);
}

// Syncing a file does not secure its name: a create, rename or delete is sure to survive a crash
// only once the directory holding the name is synced too.
bool flushDirectoryOf(const FoundPath& path) {
  if (refused()) return false;
  const std::string& host = path.host;
  const size_t slash = host.find_last_of('/');
  // "FILE" gives ".", "/FILE" gives "/", and "/a/FILE" gives "/a".
  const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : host.substr(0, slash);
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = true;
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    ok = flushNotSupported(errno);
    break;
  }
  ::close(fd);
  return ok;
}

bool link(const std::string& from, const std::string& to) {
  auto source = hostPath(from);
  if (!source) return false;
  auto target = hostPath(to);
  if (!target) return false;
  struct stat s;
  if (::lstat(source->c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return false;
  if (refused()) return false;
  internal::directoryChanging({}, *target);
  // The host refuses to link onto an existing name, so no separate check is needed and no other
  // program can slip in between check and link.
  if (::link(source->c_str(), target->c_str()) != 0) return false;
  internal::directoryChanged({}, *target);
  return true;
}

bool replace(const std::string& from, const std::string& to) {
  auto source = findPath(from);
  if (!source) return false;
  auto target = findPath(to);
  return target && replace(*source, *target);
}

// A file never replaces a directory: the host refuses that rename itself.
bool replace(const FoundPath& from, const FoundPath& to) {
  struct stat s;
  if (::lstat(from.host.c_str(), &s) != 0 || S_ISDIR(s.st_mode)) return false;
  // The host's rename swaps the target in one step: whoever opens that name gets either the old
  // file or the new one, whole.
  return !refused() && changeNames(from.host, to.host, [](const char* from, const char* to) { return ::rename(from, to) == 0; });
}

// Cutting drops the tail, growing adds zero bytes, and the handle's position stays where it was.
bool setSize(Handle h, long size) {
  const int fd = descriptor(h);
  if (fd < 0 || size < 0 || refused()) return false;
  return ::ftruncate(fd, off_t(size)) == 0;
}

// result stays Failed unless the lock is won or found held by another. The lock belongs to the
// open descriptor, so closing the handle gives it up.
Handle openLocked(const std::string& dosPath, LockResult& result) {
  result = LockResult::Failed;
  auto host = hostPath(dosPath);
  if (!host) return -1;
  // Another run may delete or replace the file between the open and the
  // lock: the lock counts only while the name still leads to the locked file.
  ignoreFileSizeSignal();
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (refused()) return -1;
    // No O_TRUNC here: the lock is not yet held, and emptying the file would destroy the data of
    // whoever holds it.
    const int fd = openCreating(*host, O_RDWR | O_CREAT | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) result = LockResult::Busy;
      return -1;
    }
    struct stat held, named;
    // If the name now leads to another inode, this lock guards a file nobody else will find, so it
    // is closed and the open tried again, eight times at most.
    if (::fstat(fd, &held) == 0 && ::stat(host->c_str(), &named) == 0 && sameInode(held, named)) {
      result = LockResult::Locked;
      return adopt(fd);
    }
    ::close(fd);
  }
  return -1;
}

bool isOpenFile(Handle h, const std::string& dosPath) {
  const int fd = descriptor(h);
  struct stat held, named;
  return fd >= 0 && ::fstat(fd, &held) == 0 && hostStat(dosPath, named) && sameInode(held, named);
}

bool isOpenFile(Handle h, const FoundPath& path) {
  const int fd = descriptor(h);
  struct stat held, named;
  return fd >= 0 && !path.host.empty() && ::fstat(fd, &held) == 0 && ::stat(path.host.c_str(), &named) == 0 &&
         sameInode(held, named);
}

// True for directories as well; a symbolic link is followed, so one that leads nowhere does not
// exist.
bool exists(const std::string& dosPath) {
  struct stat st;
  return hostStat(dosPath, st);
}

bool isDirectory(const std::string& dosPath) {
  struct stat st;
  return hostStat(dosPath, st) && S_ISDIR(st.st_mode);
}

// Reads from the handle's current position, not from the start of the file.
bool readToEnd(Handle h, std::vector<uint8_t>& bytes) {
  bytes.clear();
  const int fd = descriptor(h);
  if (fd < 0) return false;
  // Room for the whole file and one byte more: a file that grew meanwhile
  // fills it, and the end shows as a read of nothing.
  struct stat st;
  size_t room = ::fstat(fd, &st) == 0 && st.st_size >= 0 ? size_t(st.st_size) + 1 : 8192;
  size_t have = 0;
  for (;;) {
    // Keeps at least room free bytes before each read, so the request is never empty and a result
    // of 0 can only mean the end.
    if (bytes.size() - have < room) bytes.resize(have + room);
    const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    have += size_t(n);
    room = 8192;
  }
  bytes.resize(have);
  return true;
}

bool readWholeFile(const FoundPath& path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  const Handle h = adopt(openHost(path.host, Access::Read));
  if (h < 0) return false;
  const bool ok = readToEnd(h, bytes);
  close(h);
  return ok;
}

bool readWholeFile(const std::string& dosPath, std::vector<uint8_t>& bytes) {
  bytes.clear();
  const Handle h = open(dosPath, Access::Read);
  if (h < 0) return false;
  const bool ok = readToEnd(h, bytes);
  close(h);
  return ok;
}

// Seven bits of year since 1980, four of month, five of day: 1992-04-10 packs as 12, 4, 10 into
// 0x188A. Seven bits reach 127, hence the cap at 2107.
uint16_t packDate(int year, int month, int day) {
  if (year < 1980) return (0 << 9) | (1 << 5) | 1;  // DOS dates start on 1-1-1980
  if (year > 2107) year = 2107;
  return uint16_t(((year - 1980) << 9) | ((month & 0x0F) << 5) | (day & 0x1F));
}

// Five bits hold the seconds, so they are stored halved and an odd second is lost: 59 becomes 29
// and reads back as 58. 09:30:00 packs to 0x4BC0.
uint16_t packTime(int hour, int minute, int second) {
  return uint16_t(((hour & 0x1F) << 11) | ((minute & 0x3F) << 5) | ((second / 2) & 0x1F));
}

}  // namespace platform::dos
