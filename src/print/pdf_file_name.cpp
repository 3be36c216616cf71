/*
 * Works in two steps: the typed text is checked and, when relative, joined to the returns
 * directory; the joined path then decides whether it names a directory or a file. It only works
 * out the path and creates nothing.
 */
#include "print/pdf_file_name.h"

#include "common/dos_name.h"
#include "platform/dos_files.h"
#include "returns/return_path.h"

namespace print {
namespace {

constexpr const char* kPdfExtension = ".PDF";

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A drive alone is enough to count as not relative: "C:REPORT" does not get the returns directory
// put in front.
bool relative(const std::string& path) {
  const bool drive = path.size() >= 2 && path[1] == ':';
  return !drive && path[0] != '\\';
}

// A directory as returnFilePath joins it: no backslash at the end but a
// drive's root's.
std::string withoutEndingBackslash(std::string directory) {
  while (directory.size() > 3 && directory.back() == '\\') directory.pop_back();
  // A bare "B:" becomes "B:\", so a name joined to it lies in the root and not in the drive's
  // current directory.
  if (directory.size() == 2 && directory[1] == ':') directory += '\\';
  return directory;
}

}  // namespace

std::optional<std::string> pdfFilePath(const std::string& typed, const std::string& returnsDirectory,
                                       const std::string& returnName) {
  const std::string text = trimmed(typed);
  if (text.empty()) return returns::returnFilePath(returnsDirectory, returnName, kPdfExtension);
  if (!common::validDosFilePath(text) || common::programFileExtension(text)) return std::nullopt;
  std::string path = text;
  if (relative(path) && !returnsDirectory.empty()) {
    const std::string directory = withoutEndingBackslash(returnsDirectory);
    path = directory + (directory.back() == '\\' ? "" : "\\") + path;
  }
  const char last = path.back();
  if (last == '\\' || last == ':' || platform::dos::isDirectory(path))
    return returns::returnFilePath(withoutEndingBackslash(path), returnName, kPdfExtension);
  // Only the part after the last separator is searched: the dot in "C:\TAX.91\SMITH" is no
  // extension, so ".PDF" is still added.
  const size_t cut = path.find_last_of("\\:");
  if (path.find('.', cut == std::string::npos ? 0 : cut + 1) == std::string::npos) path += kPdfExtension;
  return path;
}

}  // namespace print
