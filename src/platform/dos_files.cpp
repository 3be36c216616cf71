// Handle-based file access over host files, with DOS meanings: handles are
// small numbers, create truncates, rename never replaces an existing file,
// delete removes files only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <vector>

#include "platform/dos_files.h"

namespace platform::dos {
namespace {

std::vector<int>& handles() {
  static std::vector<int> table;  // host descriptor per handle, -1 when free
  return table;
}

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

int descriptor(Handle h) {
  const auto& table = handles();
  return h >= 0 && size_t(h) < table.size() ? table[size_t(h)] : -1;
}

bool hostStat(const std::string& dosPath, struct stat& st) {
  auto host = hostPath(dosPath);
  return host && ::stat(host->c_str(), &st) == 0;
}

}  // namespace

Handle open(const std::string& dosPath, Access access) {
  auto host = hostPath(dosPath);
  if (!host) return -1;
  struct stat st;
  if (::stat(host->c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
  const int flags = access == Access::Read ? O_RDONLY : access == Access::Write ? O_WRONLY : O_RDWR;
  return adopt(::open(host->c_str(), flags | O_CLOEXEC));
}

Handle create(const std::string& dosPath) {
  auto host = hostPath(dosPath);
  if (!host) return -1;
  return adopt(::open(host->c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
}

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
  while (total < count) {
    const ssize_t n = ::write(fd, in + total, size_t(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return total > 0 ? total : -1;  // a full disk writes short
    total += int(n);
  }
  return total;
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
  handles()[size_t(h)] = -1;
  return ::close(fd) == 0;
}

bool remove(const std::string& dosPath) {
  auto host = hostPath(dosPath);
  struct stat st;
  if (!host || ::lstat(host->c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(host->c_str()) == 0;
}

bool rename(const std::string& from, const std::string& to) {
  auto source = hostPath(from);
  if (!source) return false;
  auto target = hostPath(to);
  if (!target) return false;
  struct stat s, t;
  if (::lstat(source->c_str(), &s) != 0) return false;
  // Only a change of case of the same file may meet an existing name.
  if (::lstat(target->c_str(), &t) == 0 && !(s.st_dev == t.st_dev && s.st_ino == t.st_ino)) return false;
  return ::rename(source->c_str(), target->c_str()) == 0;
}

bool exists(const std::string& dosPath) {
  struct stat st;
  return hostStat(dosPath, st);
}

bool isDirectory(const std::string& dosPath) {
  struct stat st;
  return hostStat(dosPath, st) && S_ISDIR(st.st_mode);
}

bool readWholeFile(const std::string& dosPath, std::vector<uint8_t>& bytes) {
  bytes.clear();
  const Handle h = open(dosPath, Access::Read);
  if (h < 0) return false;
  uint8_t chunk[8192];
  bool ok = true;
  for (;;) {
    const int n = read(h, chunk, int(sizeof chunk));
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  close(h);
  return ok;
}

uint16_t packDate(int year, int month, int day) {
  if (year < 1980) return (0 << 9) | (1 << 5) | 1;  // DOS dates start on 1-1-1980
  if (year > 2107) year = 2107;
  return uint16_t(((year - 1980) << 9) | ((month & 0x0F) << 5) | (day & 0x1F));
}

uint16_t packTime(int hour, int minute, int second) {
  return uint16_t(((hour & 0x1F) << 11) | ((minute & 0x3F) << 5) | ((second / 2) & 0x1F));
}

}  // namespace platform::dos
