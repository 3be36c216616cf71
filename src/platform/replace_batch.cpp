// Many finished files put in place at the cost of a few flushes: the disk
// is asked to write all of them at once, and the waits for them overlap or
// are one wait for the whole file system, so that the file system commits
// them together instead of once per file.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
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

// Linux tells a failed write through a flush of the whole file system only
// from 5.8 on; before, only a flush of the file itself tells it.
bool fileSystemFlushTellsFailures() {
  static const bool tells = [] {
    struct utsname host;
    int major = 0, minor = 0;
    return ::uname(&host) == 0 && std::sscanf(host.release, "%d.%d", &major, &minor) == 2 &&
           (major > 5 || (major == 5 && minor >= 8));
  }();
  return tells;
}

// Everything written to the file system that holds the file reaches the
// disk; false when any of it failed, or the host cannot tell.
bool flushFileSystem(int fd) {
  while (::syncfs(fd) != 0) {
    if (errno == EINTR) continue;
    return false;
  }
  return true;
}

// Two batches in flight and the files one of them replaces hold some
// hundreds of descriptors, more than a host may give a process at first.
// False when the host does not allow that many: the replaced files are then
// let go at once, as the batches' own files need the descriptors.
bool descriptorsToSpare() {
  static const bool spare = [] {
    constexpr rlim_t kWanted = 4096;
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    if (limit.rlim_cur >= kWanted) return true;
    if (limit.rlim_max < kWanted) return false;
    limit.rlim_cur = kWanted;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
  }();
  return spare;
}

// The file a rename is about to replace, held open: -1 when there is none.
int holdOpen(const FoundPath& target) {
  return ::open(target.host.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
}

std::string directoryOf(const FoundPath& path) {
  const size_t end = path.host.find_last_of('/');
  return end == std::string::npos ? std::string() : path.host.substr(0, end + 1);
}

}  // namespace

// Descriptors and their results are the flush threads' until they are joined.
struct ReplaceBatch::Flush {
  std::vector<int> fds;
  std::vector<char> ok;   // on entry: to be flushed; after the join: flushed
  // New files are flushed with their file system; files that replace others
  // each alone, since a flush of the file system would wait for the writing
  // of the next batch and for the freeing of the files replaced as well. So
  // are all of them where that flush cannot tell a failed write.
  bool replacing = false;   // some target exists
  bool eachAlone = false;
  std::atomic<size_t> nextStart{0}, nextWait{0};
  std::vector<std::thread> threads;

  // The writing of all of them is started before the waits, so that the
  // disk sees them together.
  void startWriting(size_t i) {
#ifdef SYNC_FILE_RANGE_WRITE
    if (ok[i]) ::sync_file_range(fds[i], 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  }
  void flushEach() {
    for (size_t i; (i = nextStart.fetch_add(1)) < fds.size();) startWriting(i);
    for (size_t i; (i = nextWait.fetch_add(1)) < fds.size();)
      if (ok[i]) ok[i] = flushData(fds[i]) ? 1 : 0;
  }
  // A file system that fails its flush has each of its files flushed
  // alone: only those that fail are not flushed.
  void flushFileSystems() {
    std::map<dev_t, std::vector<size_t>> byFileSystem;
    for (size_t i = 0; i < fds.size(); ++i) {
      struct stat st;
      if (ok[i] && ::fstat(fds[i], &st) != 0) ok[i] = 0;
      if (!ok[i]) continue;
      startWriting(i);
      byFileSystem[st.st_dev].push_back(i);
    }
    for (const auto& [device, files] : byFileSystem) {
      if (flushFileSystem(fds[files.front()])) continue;
      for (size_t i : files) ok[i] = flushData(fds[i]) ? 1 : 0;
    }
  }
  void start() {
    const size_t helpers = !eachAlone ? 1 : fds.size() < kFlushThreads ? fds.size() : kFlushThreads;
    for (size_t t = 0; t < helpers; ++t) {
      try {
        threads.emplace_back([this] { eachAlone ? flushEach() : flushFileSystems(); });
      } catch (...) {
        break;   // no thread to spare: the join does the rest
      }
    }
  }
  void join() {
    for (std::thread& t : threads) t.join();
    if (eachAlone) flushEach();
    else if (threads.empty()) flushFileSystems();
    threads.clear();
  }
};

// Freeing the space of a replaced file is the work of whoever lets go of it
// last: the renames hold each old file open, and a thread of its own lets
// go of them while the next batch is prepared.
struct ReplaceBatch::Release {
  std::vector<int> fds;
  std::thread thread;

  void closeAll() {
    for (int fd : fds) ::close(fd);
    fds.clear();
  }
  void start(std::vector<int> replaced) {
    fds = std::move(replaced);
    try {
      thread = std::thread([this] { closeAll(); });
    } catch (...) {
      closeAll();
    }
  }
  void join() {
    if (thread.joinable()) thread.join();
  }
  ~Release() { join(); }
};

ReplaceBatch::ReplaceBatch() = default;

ReplaceBatch::~ReplaceBatch() {
  if (flush_) flush_->join();
  for (const Entry& e : entries_) {
    close(e.handle);
    remove(e.temporary);
  }
}

void ReplaceBatch::add(Handle written, const std::string& temporary, const std::string& target) {
  auto from = findPath(temporary), to = findPath(target);
  // A name that leads nowhere is put in place under its DOS name, and fails there.
  add(written, from ? std::move(*from) : FoundPath{temporary, {}}, to ? std::move(*to) : FoundPath{target, {}});
}

// The names were found when the files were written: putting them in place
// looks for none of them again.
void ReplaceBatch::add(Handle written, FoundPath temporary, FoundPath target) {
  if (flush_) return;
  entries_.push_back({written, std::move(temporary), std::move(target)});
}

void ReplaceBatch::startFlush() {
  if (flush_) return;
  flush_ = std::make_unique<Flush>();
  const size_t n = entries_.size();
  flush_->fds.resize(n);
  flush_->ok.resize(n);
  // Each file's flush is one change for the fault hook, as a single flush is.
  for (size_t i = 0; i < n; ++i) {
    flush_->fds[i] = internal::hostDescriptor(entries_[i].handle);
    flush_->ok[i] = flush_->fds[i] >= 0 && !internal::changeRefused();
    struct stat st;
    if (!flush_->replacing && ::lstat(entries_[i].target.host.c_str(), &st) == 0) flush_->replacing = true;
  }
  flush_->eachAlone = flush_->replacing || !fileSystemFlushTellsFailures();
  flush_->start();
}

std::vector<ReplaceBatch::Outcome> ReplaceBatch::commit() {
  startFlush();
  flush_->join();
  const std::vector<char> flushed = flush_->ok;
  const bool holdReplaced = flush_->replacing && descriptorsToSpare();
  flush_.reset();
  std::vector<Entry> entries;
  entries.swap(entries_);
  const size_t n = entries.size();

  std::vector<Outcome> outcomes(n, Outcome::Done);
  std::map<std::string, const FoundPath*> directories;   // each with one target in it
  std::vector<int> replaced;
  for (size_t i = 0; i < n; ++i) {
    const Entry& e = entries[i];
    const bool closed = close(e.handle);
    const int old = holdReplaced && flushed[i] && closed ? holdOpen(e.target) : -1;
    if (!flushed[i] || !closed) {
      outcomes[i] = Outcome::NotFlushed;
    } else if (!replace(e.temporary, e.target)) {
      outcomes[i] = Outcome::NotRenamed;
    } else {
      directories.emplace(directoryOf(e.target), &e.target);
      if (old >= 0) replaced.push_back(old);
      continue;
    }
    if (old >= 0) ::close(old);
    remove(e.temporary);
  }
  if (!release_) release_ = std::make_unique<Release>();
  release_->join();
  release_->start(std::move(replaced));
  // One flush per directory makes every rename in it last.
  std::set<std::string> unflushed;
  for (const auto& [directory, target] : directories)
    if (!flushDirectoryOf(*target)) unflushed.insert(directory);
  for (size_t i = 0; i < n; ++i)
    if (outcomes[i] == Outcome::Done && unflushed.count(directoryOf(entries[i].target)))
      outcomes[i] = Outcome::DirectoryNotFlushed;
  return outcomes;
}

}  // namespace platform::dos
