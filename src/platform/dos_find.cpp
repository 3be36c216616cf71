// Directory search as find-first/find-next give it: DOS wildcards over the
// 8.3 names of one directory; host names that DOS could not hold are left out.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>

#include "platform/dos_files.h"
#include "platform/dos_internal.h"

namespace platform::dos {
namespace {

using internal::upperCase;

// A name or pattern as the eleven characters of a directory entry: name
// padded to 8, extension padded to 3. '*' fills the rest of its part with '?'.
std::string template11(const std::string& text) {
  std::string out(11, ' ');
  const size_t dot = text.rfind('.');
  const std::string name = dot == std::string::npos ? text : text.substr(0, dot);
  const std::string ext = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  auto fill = [&out](const std::string& part, size_t start, size_t width) {
    for (size_t i = 0; i < width && i < part.size(); ++i) {
      if (part[i] == '*') {
        for (size_t j = i; j < width; ++j) out[start + j] = '?';
        return;
      }
      out[start + i] = char(std::toupper(static_cast<unsigned char>(part[i])));
    }
  };
  fill(name, 0, 8);
  fill(ext, 8, 3);
  return out;
}

FindData entryData(const std::string& name, const struct stat& st) {
  FindData d;
  d.name = upperCase(name);
  d.attributes = S_ISDIR(st.st_mode) ? kAttrDirectory : 0;
  if (!(st.st_mode & S_IWUSR)) d.attributes |= 0x01;  // read-only
  std::tm t{};
  const time_t mtime = st.st_mtime;
  localtime_r(&mtime, &t);
  d.date = packDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  d.time = packTime(t.tm_hour, t.tm_min, t.tm_sec);
  d.size = st.st_size > 0xFFFFFFFFLL ? 0xFFFFFFFFu : uint32_t(st.st_size);
  return d;
}

}  // namespace

bool wildcardMatch(const std::string& pattern, const std::string& name) {
  if (name == "." || name == "..") return false;
  const std::string p = template11(pattern), n = template11(name);
  for (size_t i = 0; i < 11; ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

bool Finder::first(const std::string& dosPattern, uint8_t attributes, FindData& found) {
  matches_.clear();
  position_ = 0;
  const size_t cut = dosPattern.find_last_of("\\/:");
  const std::string directory = cut == std::string::npos ? std::string() : dosPattern.substr(0, cut + 1);
  const std::string pattern = cut == std::string::npos ? dosPattern : dosPattern.substr(cut + 1);
  if (pattern.empty()) return false;

  auto host = hostPath(directory.empty() ? std::string(".") : directory + (directory.back() == ':' ? "." : ""));
  if (!host) return false;
  DIR* dir = ::opendir(host->c_str());
  if (!dir) return false;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!internal::isShortName(name) || !wildcardMatch(pattern, name)) continue;
    struct stat st;
    const std::string full = *host == "/" ? "/" + name : *host + "/" + name;
    if (::stat(full.c_str(), &st) != 0) continue;
    const bool isDir = S_ISDIR(st.st_mode);
    if (isDir ? !(attributes & kAttrDirectory) : !S_ISREG(st.st_mode)) continue;
    matches_.push_back(entryData(name, st));
    matches_.back().host = full;
  }
  ::closedir(dir);
  // One entry per DOS name; host names differing only in case would clash,
  // and which of them the DOS name opens is for the path search to tell.
  std::sort(matches_.begin(), matches_.end(), [](const FindData& a, const FindData& b) { return a.name < b.name; });
  for (size_t i = 1; i < matches_.size(); ++i) {
    if (matches_[i].name != matches_[i - 1].name) continue;
    matches_[i].host.clear();
    matches_[i - 1].host.clear();
  }
  matches_.erase(std::unique(matches_.begin(), matches_.end(),
                             [](const FindData& a, const FindData& b) { return a.name == b.name; }),
                 matches_.end());
  return next(found);
}

bool Finder::next(FindData& found) {
  if (position_ >= matches_.size()) return false;
  found = matches_[position_++];
  return true;
}

}  // namespace platform::dos
