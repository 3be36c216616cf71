// Drive letters, current drive and directories, and the translation of DOS
// paths to host paths and back.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/dos_files.h"
#include "platform/dos_internal.h"

namespace platform::dos {
namespace {

namespace fs = std::filesystem;
using internal::upperCase;

struct DriveState {
  bool started = false;
  char current = 'C';
  std::array<std::string, 26> directory;  // "\" or "\DIR\SUB" per drive
  std::string startDirectory;             // host working directory at the first call
  // The host directory of the file placed last, and its DOS path.
  struct Placed {
    std::string directory, dos;
    dev_t device = 0;
    ino_t inode = 0;
  } placed;
};

DriveState& drives() {
  static DriveState state;
  return state;
}

// Relative drive mappings name directories below where the program was
// started, however often the current drive and directory change later.
const std::string& startDirectory() {
  DriveState& s = drives();
  if (s.startDirectory.empty()) {
    char buffer[4096];
    s.startDirectory = ::getcwd(buffer, sizeof buffer) ? buffer : "/";
  }
  return s.startDirectory;
}

bool validLetter(char letter) { return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'); }
char upperLetter(char letter) { return char(std::toupper(static_cast<unsigned char>(letter))); }

bool isHostDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Root directory of a drive, already checked to be reachable.
std::optional<std::string> reachableRoot(char letter) {
  auto root = driveRoot(letter);
  if (!root || !isHostDirectory(*root)) {
    internal::recordCriticalError(kDriveNotReady);
    return std::nullopt;
  }
  return root;
}

std::string canonical(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) p = fs::path(path).lexically_normal();
  std::string s = p.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// Relative part of `path` below `root`, or nothing when it lies elsewhere.
std::optional<std::string> below(const std::string& root, const std::string& path) {
  if (root == "/") return path.substr(1);
  if (path == root) return std::string();
  if (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/')
    return path.substr(root.size() + 1);
  return std::nullopt;
}

struct Placed {
  char drive;
  std::string rest;  // host-relative path below the drive root
};

// The mapped drive whose root holds a host path most closely.
std::optional<Placed> placeHostPath(const std::string& hostPath) {
  const std::string path = canonical(hostPath);
  std::optional<Placed> best;
  size_t bestLength = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    auto root = driveRoot(letter);
    if (!root) continue;
    const std::string r = canonical(*root);
    auto rest = below(r, path);
    if (rest && (!best || r.size() > bestLength)) {
      best = Placed{letter, *rest};
      bestLength = r.size();
    }
  }
  return best;
}

std::string dosDirectoryOf(const std::string& rest) {
  std::string out = "\\";
  for (char c : upperCase(rest)) out += c == '/' ? '\\' : c;
  while (out.size() > 1 && out.back() == '\\') out.pop_back();
  return out;
}

void start() {
  DriveState& s = drives();
  if (s.started) return;
  s.started = true;
  for (auto& d : s.directory) d = "\\";
  char buffer[4096];
  if (!::getcwd(buffer, sizeof buffer)) return;
  if (auto placed = placeHostPath(buffer)) {
    s.current = placed->drive;
    s.directory[size_t(placed->drive - 'A')] = dosDirectoryOf(placed->rest);
  }
}

struct DosPath {
  char drive = 0;
  std::vector<std::string> parts;  // from the drive root, "." and ".." resolved
};

std::vector<std::string> splitParts(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::optional<DosPath> parseDosPath(const std::string& dosPath) {
  start();
  DosPath p;
  std::string rest = dosPath;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (!validLetter(rest[0])) return std::nullopt;
    p.drive = upperLetter(rest[0]);
    rest = rest.substr(2);
  } else {
    p.drive = drives().current;
  }
  std::vector<std::string> parts;
  if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) parts = splitParts(drives().directory[size_t(p.drive - 'A')]);
  for (std::string& part : splitParts(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(std::move(part));
  }
  p.parts = std::move(parts);
  return p;
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The entry of a host directory whose name equals `name` without regard to
// case, preferring an exact match, then the name in lower case, as host
// directories mostly have them: a directory that others change all the
// time is then not read again for every path through it.
std::optional<std::string> findEntry(const std::string& directory, const std::string& name) {
  // A directory read before and unchanged since answers from its listing.
  if (auto kept = internal::keptEntry(directory, upperCase(name))) return *kept;
  struct stat st;
  const std::string prefix = directory + (directory == "/" ? "" : "/");
  if (::lstat((prefix + name).c_str(), &st) == 0) return name;
  const std::string lower = lowerCase(name);
  if (lower != name && ::lstat((prefix + lower).c_str(), &st) == 0) return lower;
  return internal::directoryEntry(directory, upperCase(name));
}

// A name as DOS would store it: name part up to 8 and extension up to 3
// characters, trailing blanks of each dropped, upper case.
std::string dosStoredName(const std::string& part) {
  const size_t dot = part.rfind('.');
  std::string name = dot == std::string::npos ? part : part.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : part.substr(dot + 1);
  if (name.size() > 8) name.resize(8);
  if (ext.size() > 3) ext.resize(3);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!ext.empty() && ext.back() == ' ') ext.pop_back();
  if (name.empty()) return upperCase(part);  // not a name DOS could shorten
  return upperCase(ext.empty() ? name : name + "." + ext);
}

std::string join(const std::string& directory, const std::string& name) {
  return directory == "/" ? "/" + name : directory + "/" + name;
}

}  // namespace

void internal::resetDrives() {
  drives() = DriveState{};
  forgetDirectories();
}

std::optional<std::string> driveRoot(char letter) {
  if (!validLetter(letter)) return std::nullopt;
  letter = upperLetter(letter);
  const std::string variable = std::string("KEV91_DRIVE_") + letter;
  const char* value = std::getenv(variable.c_str());
  std::string root;
  if (value && *value) {
    root = value;
  } else if (letter == 'C') {
    root = "/";
  } else {
    return std::nullopt;
  }
  if (root[0] != '/') root = join(startDirectory(), root);
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

char currentDrive() {
  start();
  return drives().current;
}

std::string currentDirectory(char drive) {
  start();
  if (drive == 0) drive = drives().current;
  if (!validLetter(drive)) return "\\";
  return drives().directory[size_t(upperLetter(drive) - 'A')];
}

bool setCurrentDrive(char letter) {
  start();
  if (!validLetter(letter)) return false;
  letter = upperLetter(letter);
  if (!reachableRoot(letter)) return false;
  drives().current = letter;
  // Keep the host's working directory in step, for child programs.
  if (auto host = hostPath(std::string(1, letter) + ":.")) {
    if (::chdir(host->c_str()) != 0) { /* the drive stays current regardless */ }
  }
  return true;
}

bool setCurrentDirectory(const std::string& dosPath) {
  auto p = parseDosPath(dosPath);
  if (!p) return false;
  auto host = hostPath(dosPath);
  if (!host || !isHostDirectory(*host)) return false;
  std::string dir;
  for (const std::string& part : p->parts) dir += "\\" + upperCase(part);
  drives().directory[size_t(p->drive - 'A')] = dir.empty() ? "\\" : dir;
  if (p->drive == drives().current && ::chdir(host->c_str()) != 0) { /* DOS state is what counts */ }
  return true;
}

// Each directory on the way is looked up in the one above it, or taken as
// found before while that one's stamp is unchanged: a path through
// directories found before costs one stat of each of them.
std::optional<std::string> hostPath(const std::string& dosPath) {
  auto p = parseDosPath(dosPath);
  if (!p) return std::nullopt;
  auto root = driveRoot(p->drive);
  internal::DirectoryStamp stamp;
  int64_t stampedAt = internal::currentTime();
  if (!root || !internal::stampOf(*root, stamp)) {
    internal::recordCriticalError(kDriveNotReady);
    return std::nullopt;
  }
  std::string path = *root;
  bool missing = false, stamped = true;
  const size_t count = p->parts.size();
  for (size_t i = 0; i < count; ++i) {
    const std::string& part = p->parts[i];
    const bool directory = i + 1 < count;
    const std::string stored = dosStoredName(part);
    std::optional<std::string> entry;
    if (!missing && directory && stamped) entry = internal::foundDirectory(path, stamp, part);
    if (!entry && !missing) {
      entry = findEntry(path, part);  // host names longer than 8.3 are reachable too
      if (!entry && stored != upperCase(part)) entry = findEntry(path, stored);
      if (entry && directory && stamped) internal::directoryFound(path, stamp, stampedAt, part, *entry);
    }
    if (!entry) {
      missing = true;  // what follows does not exist yet: it gets the name DOS would store
      entry = stored;
    }
    path = join(path, *entry);
    // Only a directory that another is looked up in needs its stamp.
    if (!missing && i + 2 < count) {
      stampedAt = internal::currentTime();
      stamped = internal::stampOf(path, stamp);
    }
  }
  return path;
}

std::optional<std::string> dosPathOf(const std::string& hostPath) {
  auto placed = placeHostPath(hostPath);
  if (!placed) return std::nullopt;
  return std::string(1, placed->drive) + ":" + dosDirectoryOf(placed->rest);
}

std::optional<FoundPath> findPath(const std::string& dosPath) {
  auto host = hostPath(dosPath);
  if (!host) return std::nullopt;
  return FoundPath{dosPath, std::move(*host)};
}

// Files named one after another are mostly in one directory: its DOS path
// is kept while the host directory of that name is the same directory.
std::optional<FoundPath> placeHostFile(const std::string& hostPath) {
  auto& last = drives().placed;
  const size_t slash = hostPath.find_last_of('/');
  struct stat file, directory;
  const bool plain = slash != std::string::npos && slash + 1 < hostPath.size() && hostPath[0] == '/' &&
                     ::lstat(hostPath.c_str(), &file) == 0 && S_ISREG(file.st_mode);
  const std::string hostDirectory = slash == 0 ? "/" : hostPath.substr(0, slash);
  if (!plain || ::stat(hostDirectory.c_str(), &directory) != 0) {
    // A link, or nothing yet: the file the DOS path leads to.
    auto dos = dosPathOf(hostPath);
    if (!dos) return std::nullopt;
    return findPath(*dos);
  }
  if (last.directory != hostDirectory || last.device != directory.st_dev || last.inode != directory.st_ino) {
    auto dos = dosPathOf(hostDirectory);
    if (!dos) return std::nullopt;
    last = {hostDirectory, *dos, directory.st_dev, directory.st_ino};
  }
  const std::string name = upperCase(hostPath.substr(slash + 1));
  return FoundPath{last.dos + (last.dos.back() == '\\' ? "" : "\\") + name, hostPath};
}

}  // namespace platform::dos
