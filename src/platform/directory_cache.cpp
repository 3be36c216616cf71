// The names of host directories, folded to upper case, read once and kept:
// every DOS path that names a file in another case than the host's would
// otherwise read the whole directory. A listing is kept while the
// directory's modification time is the one it was read at, and this
// program's own creates, renames and deletes update it in place.
//
// Beside them, the directories that DOS paths went through: the host name
// each DOS name of a directory was found at, kept in the same way by the
// stamp of the host directory it was looked up in, so that a path through
// directories found before costs one look at each of them.
//
// File times come from a coarse clock: a change by another program within
// the clock tick of the time a listing was read at leaves the time as it
// was. A listing read within a tick of the directory's last change is
// unsettled: it is read again (at most once a tenth of a second) until a
// reading finds the names it holds, or finds the change a tick old.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <ctime>

#include <unordered_map>

#include "platform/dos_internal.h"

namespace platform::dos::internal {
namespace {

// Directories kept at most; past it every listing is read anew.
constexpr size_t kKeptDirectories = 64;

struct Entry {
  std::string name;        // the host's name
  bool variants = false;   // another host name folds to the same
};

struct Listing {
  DirectoryStamp stamp;
  std::unordered_map<std::string, Entry> names;   // by the upper-case name
  bool settled = false;
  int64_t readAt = 0;   // when it was read, in nanoseconds
};

constexpr int64_t kSecond = 1000000000;

int64_t nanoseconds(const struct timespec& t) { return int64_t(t.tv_sec) * kSecond + t.tv_nsec; }

// A file system that keeps whole seconds has ticks of up to two seconds.
int64_t tickOf(const DirectoryStamp& stamp) {
  return stamp.modified.tv_nsec == 0 ? 2 * kSecond : kSecond / 10;
}

bool sameNames(const Listing& a, const Listing& b) {
  if (a.names.size() != b.names.size()) return false;
  for (const auto& [upper, entry] : a.names) {
    const auto other = b.names.find(upper);
    if (other == b.names.end() || other->second.name != entry.name || other->second.variants != entry.variants)
      return false;
  }
  return true;
}

std::unordered_map<std::string, Listing>& listings() {
  static std::unordered_map<std::string, Listing> kept;
  return kept;
}

// Found while the directory had this stamp: the DOS names of directories in
// it and the host names they were found at.
struct FoundNames {
  DirectoryStamp stamp;
  bool settled = false;
  std::unordered_map<std::string, std::string> names;
};

std::unordered_map<std::string, FoundNames>& foundNames() {
  static std::unordered_map<std::string, FoundNames> kept;
  return kept;
}

// A look made after the last change the stamp can show: no change since
// can leave the stamp as it was.
bool settledAt(int64_t lookedAt, const DirectoryStamp& stamp) {
  return lookedAt - nanoseconds(stamp.modified) > tickOf(stamp);
}

void add(Listing& listing, const std::string& name) {
  const auto [at, added] = listing.names.try_emplace(upperCase(name), Entry{name, false});
  if (!added && at->second.name != name) at->second.variants = true;
}

// Reads the directory; false when it cannot be read.
bool readListing(const std::string& directory, const DirectoryStamp& stamp, Listing& listing) {
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return false;
  listing = Listing{stamp, {}, false, currentTime()};
  while (dirent* entry = ::readdir(dir)) add(listing, entry->d_name);
  ::closedir(dir);
  listing.settled = settledAt(listing.readAt, stamp);
  return true;
}

std::pair<std::string, std::string> splitHostPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

int64_t currentTime() {
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  return nanoseconds(now);
}

bool stampOf(const std::string& directory, DirectoryStamp& stamp) {
  struct stat st;
  if (::stat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  stamp = {st.st_dev, st.st_ino, st.st_mtim};
  return true;
}

std::optional<std::string> foundDirectory(const std::string& directory, const DirectoryStamp& stamp,
                                          const std::string& name) {
  const auto& kept = foundNames();
  const auto at = kept.find(directory);
  if (at == kept.end() || !at->second.settled || !(at->second.stamp == stamp)) return std::nullopt;
  const auto found = at->second.names.find(name);
  if (found == at->second.names.end()) return std::nullopt;
  return found->second;
}

void directoryFound(const std::string& directory, const DirectoryStamp& stamp, int64_t lookedAt,
                    const std::string& name, const std::string& hostName) {
  auto& kept = foundNames();
  auto at = kept.find(directory);
  if (at == kept.end()) {
    if (kept.size() >= kKeptDirectories) kept.clear();
    at = kept.emplace(directory, FoundNames{stamp, false, {}}).first;
  }
  FoundNames& found = at->second;
  const bool settled = settledAt(lookedAt, stamp);
  // Names found before the directory settled may miss a change made since.
  if (!(found.stamp == stamp) || (settled && !found.settled)) found = FoundNames{stamp, settled, {}};
  found.names.insert_or_assign(name, hostName);
}

std::optional<std::string> directoryEntry(const std::string& directory, const std::string& upperName) {
  DirectoryStamp stamp;
  if (!stampOf(directory, stamp)) return std::nullopt;
  auto& kept = listings();
  auto at = kept.find(directory);
  const bool same = at != kept.end() && at->second.stamp == stamp;
  const bool recheck = same && !at->second.settled && currentTime() - at->second.readAt > kSecond / 10;
  if (!same || recheck) {
    // The stamp taken before the reading: a change while it reads shows as
    // a newer time at the next look.
    Listing fresh;
    if (!readListing(directory, stamp, fresh)) return std::nullopt;
    if (recheck && sameNames(fresh, at->second)) fresh.settled = true;
    if (at == kept.end() && kept.size() >= kKeptDirectories) kept.clear();
    at = kept.insert_or_assign(directory, std::move(fresh)).first;
  }
  const auto found = at->second.names.find(upperName);
  if (found == at->second.names.end()) return std::nullopt;
  return found->second.name;
}

namespace {

// The changed paths' directories, each stamped once however many of its
// names change.
template <typename Each>
void eachChangedDirectory(const std::string& removed, const std::string& added, Each each) {
  std::string stampedDirectory;
  DirectoryStamp stamp;
  bool stamped = false;
  for (const std::string* path : {&removed, &added}) {
    if (path->empty()) continue;
    const auto [directory, name] = splitHostPath(*path);
    const auto at = listings().find(directory);
    const auto foundAt = foundNames().find(directory);
    if (at == listings().end() && foundAt == foundNames().end()) continue;
    if (stampedDirectory != directory || path == &removed) {
      stamped = stampOf(directory, stamp);
      stampedDirectory = directory;
    }
    each(at, foundAt, stamped ? &stamp : nullptr, name, path == &added);
  }
}

using ListingAt = std::unordered_map<std::string, Listing>::iterator;
using FoundAt = std::unordered_map<std::string, FoundNames>::iterator;

}  // namespace

void directoryChanging(const std::string& removed, const std::string& added) {
  eachChangedDirectory(removed, added, [](ListingAt at, FoundAt foundAt, const DirectoryStamp* stamp, const std::string&, bool) {
    // Changed by someone else since it was read: the listing is not the
    // directory's any more, and this program's change cannot mend it.
    if (at != listings().end() && (!stamp || !(at->second.stamp == *stamp))) listings().erase(at);
    if (foundAt != foundNames().end() && (!stamp || !(foundAt->second.stamp == *stamp))) foundNames().erase(foundAt);
  });
}

void directoryChanged(const std::string& removed, const std::string& added) {
  eachChangedDirectory(removed, added, [](ListingAt at, FoundAt foundAt, const DirectoryStamp* stamp,
                                          const std::string& name, bool isAdded) {
    const std::string upper = upperCase(name);
    if (foundAt != foundNames().end()) {
      // A directory found under a name that folds as the changed one may be
      // found elsewhere now; every other stays where it was found.
      if (!stamp) {
        foundNames().erase(foundAt);
      } else {
        foundAt->second.stamp = *stamp;
        auto& names = foundAt->second.names;
        for (auto entry = names.begin(); entry != names.end();) {
          if (upperCase(entry->first) == upper || upperCase(entry->second) == upper) entry = names.erase(entry);
          else ++entry;
        }
      }
    }
    if (at == listings().end()) return;
    Listing& listing = at->second;
    if (!stamp) {
      listings().erase(at);
      return;
    }
    listing.stamp = *stamp;
    if (isAdded) {
      add(listing, name);
      return;
    }
    const auto entry = listing.names.find(upper);
    if (entry == listing.names.end()) return;
    // Which of several names folding alike is left only the directory tells.
    if (entry->second.variants) listings().erase(at);
    else listing.names.erase(entry);
  });
}

std::optional<std::optional<std::string>> keptEntry(const std::string& directory, const std::string& upperName) {
  const auto at = listings().find(directory);
  if (at == listings().end() || !at->second.settled) return std::nullopt;
  DirectoryStamp stamp;
  if (!stampOf(directory, stamp) || !(at->second.stamp == stamp)) return std::nullopt;
  const auto found = at->second.names.find(upperName);
  if (found == at->second.names.end()) return std::optional<std::string>();
  // Of several names folding alike the path's own spelling is preferred.
  if (found->second.variants) return std::nullopt;
  return std::optional<std::string>(found->second.name);
}

void forgetDirectories() {
  listings().clear();
  foundNames().clear();
}

}  // namespace platform::dos::internal
