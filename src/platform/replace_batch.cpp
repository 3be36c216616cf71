// Many finished files put in place at the cost of a few flushes: the disk
// is asked to write all of them at once, and the waits for them overlap, so
// that the file system commits them together instead of once per file.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos_files.h"
#include "platform/dos_internal.h"

namespace platform::dos {
namespace {

// Waits on the disk overlap up to this many at a time.
constexpr size_t kFlushThreads = 16;

bool flushData(int fd) {
  while (::fdatasync(fd) != 0) {
    if (errno == EINTR) continue;
    return internal::flushNotSupported(errno);
  }
  return true;
}

// Flushes every descriptor whose `flushed` entry is true on entry; false
// afterwards for each that could not be flushed.
void flushAll(const std::vector<int>& fds, std::vector<bool>& flushed) {
#ifdef SYNC_FILE_RANGE_WRITE
  // The writing of all of them starts before the first wait.
  for (size_t i = 0; i < fds.size(); ++i)
    if (flushed[i]) ::sync_file_range(fds[i], 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  std::vector<char> ok(fds.size(), 0);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < fds.size();)
      if (flushed[i]) ok[i] = flushData(fds[i]) ? 1 : 0;
  };
  const size_t helpers = fds.size() < kFlushThreads ? fds.size() : kFlushThreads;
  std::vector<std::thread> threads;
  for (size_t t = 1; t < helpers; ++t) {
    try {
      threads.emplace_back(work);
    } catch (...) {
      break;   // no thread to spare: the flushes run on the threads there are
    }
  }
  work();
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < fds.size(); ++i) flushed[i] = flushed[i] && ok[i];
}

std::string directoryOf(const std::string& dosPath) {
  const size_t end = dosPath.find_last_of("\\:");
  return end == std::string::npos ? std::string() : dosPath.substr(0, end + 1);
}

}  // namespace

ReplaceBatch::~ReplaceBatch() {
  for (const Entry& e : entries_) {
    close(e.handle);
    remove(e.temporary);
  }
}

void ReplaceBatch::add(Handle written, const std::string& temporary, const std::string& target) {
  entries_.push_back({written, temporary, target});
}

std::vector<ReplaceBatch::Outcome> ReplaceBatch::commit() {
  std::vector<Entry> entries;
  entries.swap(entries_);
  const size_t n = entries.size();
  std::vector<int> fds(n);
  std::vector<bool> flushed(n);
  // Each file's flush is one change for the fault hook, as a single flush is.
  for (size_t i = 0; i < n; ++i) {
    fds[i] = internal::hostDescriptor(entries[i].handle);
    flushed[i] = fds[i] >= 0 && !internal::changeRefused();
  }
  flushAll(fds, flushed);

  std::vector<Outcome> outcomes(n, Outcome::Done);
  std::map<std::string, std::string> directories;   // each with one target in it
  for (size_t i = 0; i < n; ++i) {
    const Entry& e = entries[i];
    const bool closed = close(e.handle);
    if (!flushed[i] || !closed) {
      outcomes[i] = Outcome::NotFlushed;
    } else if (!replace(e.temporary, e.target)) {
      outcomes[i] = Outcome::NotRenamed;
    } else {
      directories.emplace(directoryOf(e.target), e.target);
      continue;
    }
    remove(e.temporary);
  }
  // One flush per directory makes every rename in it last.
  std::set<std::string> unflushed;
  for (const auto& [directory, target] : directories)
    if (!flushDirectoryOf(target)) unflushed.insert(directory);
  for (size_t i = 0; i < n; ++i)
    if (outcomes[i] == Outcome::Done && unflushed.count(directoryOf(entries[i].target)))
      outcomes[i] = Outcome::DirectoryNotFlushed;
  return outcomes;
}

}  // namespace platform::dos
