/*
 * Decides by text alone whether a name, directory or path follows DOS naming rules; the disk is
 * not consulted. validDosFilePath splits a path at its last backslash or colon and gives the
 * halves to validDosDirectory and validDosFileName, which share the character and device checks.
 * File names are held to eight and three characters, while directory names may be longer.
 * programFileExtension stands apart and tells whether a path ends in one of a fixed list of
 * extensions.
 */
#include "common/dos_name.h"

#include <cctype>
#include <cstring>

namespace common {
namespace {

constexpr int kBaseLength = 8;
constexpr int kExtensionLength = 3;

// Letters, digits and the punctuation DOS allows in names; the directory
// list shows no other name, so none other may be written.
bool allowedCharacter(unsigned char c) {
  if (c >= 128) return false;
  if (std::isalnum(c)) return true;
  // strchr also finds the terminating zero of its list, so a zero character has to be ruled out
  // first.
  return c != 0 && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

bool deviceName(const std::string& base) {
  static const char* const kDevices[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2",  "COM3",
                                         "COM4", "LPT1", "LPT2", "LPT3", "LPT4", "CLOCK$"};
  std::string upper;
  for (const char c : base) upper += char(std::toupper(static_cast<unsigned char>(c)));
  for (const char* device : kDevices)
    if (upper == device) return true;
  return false;
}

bool validPart(const std::string& part, size_t longest) {
  if (part.size() > longest) return false;
  for (const char c : part)
    if (!allowedCharacter(static_cast<unsigned char>(c))) return false;
  return true;
}

// The directories the program lives in may carry the host's longer names;
// what matters is that no part of the path is a wildcard or a device.
bool validDirectoryName(const std::string& part) {
  if (part.empty() || part.front() == '.' || part.back() == '.') return false;
  for (const char c : part)
    if (c != '.' && !allowedCharacter(static_cast<unsigned char>(c))) return false;
  // The device check looks at the part before the first point, so NUL.DIR is refused just as NUL
  // is.
  return !deviceName(part.substr(0, part.find('.')));
}

}  // namespace

bool validDosFileName(const std::string& name) {
  // Splitting at the first point leaves a second one in the extension, where it is not an allowed
  // character, so A.B.C is refused.
  const size_t point = name.find('.');
  const std::string base = name.substr(0, point);
  const std::string extension = point == std::string::npos ? std::string() : name.substr(point + 1);
  if (base.empty() || !validPart(base, kBaseLength) || !validPart(extension, kExtensionLength)) return false;
  return !deviceName(base);
}

bool validDosDirectory(const std::string& directory) {
  std::string rest = directory;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(rest[0]))) return false;
    rest.erase(0, 2);
  }
  if (!rest.empty() && rest[0] == '\\') rest.erase(0, 1);
  if (!rest.empty() && rest.back() == '\\') rest.pop_back();
  // What is left empty was no directory at all, a bare drive such as C: or a root such as C:\, and
  // these are accepted.
  if (rest.empty()) return true;
  size_t start = 0;
  for (;;) {
    const size_t end = rest.find('\\', start);
    const std::string part = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The dot names must be let through before validDirectoryName, which refuses a leading point.
    // A doubled backslash between names yields an empty part and fails there.
    if (part != "." && part != ".." && !validDirectoryName(part)) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

bool programFileExtension(const std::string& path) {
  static const char* const kExtensions[] = {"R91", "R90", "BAK", "$$$", "S91", "OPT", "DRV", "P91", "PD$", "LDT", "HP"};
  // The search for the point starts after the last separator, so a point in a directory name, as
  // in C:\A.BAK\FILE, does not count.
  const size_t cut = path.find_last_of("\\:");
  const size_t point = path.find('.', cut == std::string::npos ? 0 : cut + 1);
  if (point == std::string::npos) return false;
  std::string extension;
  for (const char c : path.substr(point + 1)) extension += char(std::toupper(static_cast<unsigned char>(c)));
  for (const char* own : kExtensions)
    if (extension == own) return true;
  return false;
}

bool validDosFilePath(const std::string& path) {
  const size_t cut = path.find_last_of("\\:");
  const std::string directory = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  if (!validDosDirectory(directory)) return false;
  // A path that ends in its directory, such as C:\DIR\, is valid without a file name, but an empty
  // path is not.
  return name.empty() ? !directory.empty() : validDosFileName(name);
}

}  // namespace common
