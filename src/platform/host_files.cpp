/*
 * Reads and replaces whole host files and writes text to the standard streams. Both file functions
 * first resolve their path through absoluteHostPath, so relative names keep their meaning after a
 * change of directory. Failures come back as false with the errno text in error.
 */
#include "platform/host_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// The directory current when the program started, taken before anything
// can change it.
const std::string& startDirectory() {
  static const std::string dir = [] {
    char here[PATH_MAX];
    return getcwd(here, sizeof here) ? std::string(here) : std::string(".");
  }();
  return dir;
}

// Without this, the directory would be taken at the first relative path, perhaps after the program
// has moved.
[[maybe_unused]] const bool kStartDirectoryTaken = !startDirectory().empty();

bool writeAll(int fd, const char* data, size_t size) {
  // write may take fewer bytes than asked: if 4 of 10 go out, data advances by 4 and the next turn
  // asks for the other 6.
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= size_t(n);
  }
  return true;
}

}  // namespace

std::string absoluteHostPath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return startDirectory() + "/" + path;
}

bool readHostFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(absoluteHostPath(path), std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

bool replaceHostFile(const std::string& path, const std::string& text, std::string& error) {
  const std::string target = absoluteHostPath(path);
  const std::string temporary = target + ".$$$";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  // Flushed before the rename, so that the target's name is not given to contents the disk may
  // still lack.
  bool ok = writeAll(fd, text.data(), text.size()) && ::fsync(fd) == 0;
  if (!ok) error = std::strerror(errno);
  // A close error counts only when nothing failed earlier, which keeps the first reason in error.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    error = std::strerror(errno);
  }
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

void writeStandardOutput(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void writeStandardError(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace platform
