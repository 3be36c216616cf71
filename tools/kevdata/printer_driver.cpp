/*
 * Compiles a printer driver's source text into the bytes of its driver file, line by line. Blank
 * lines and lines starting with ';' are dropped, escapes become bytes, and the remaining lines end
 * in CR LF. Keys A to O carry a quoted code string, the other accepted keys a list of numbers
 * whose total size is held against a fixed table. Errors are collected and the work goes on, so
 * the result counts only when no error was reported.
 */
#include "kevdata/printer_driver.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>

namespace kevdata {

const char* const kDriverFiles[5] = {"EPSON9.DRV", "EPSON24.DRV", "IBM9.DRV", "IBM24.DRV", "HP.DRV"};

namespace {

// Keys of the parameter lines the program reads (the others would all land
// on parameter 0).
constexpr std::string_view kParameterKeys = "PQRSTUVW!@Z1%2^6XY790835$4#";
constexpr int kPositions = 256;  // the program's parameter table
constexpr long kEndOfList = 9999;

// Decides which of the two value checks a line gets: a quoted string for these keys, a number list
// for the others.
bool isCodeKey(char key) { return key >= 'A' && key <= 'O'; }

// Replaces \N (one to three decimal digits) by byte N and \\ by a
// backslash. Returns false with a message on a bad escape.
bool unescape(std::string_view text, std::string& out, std::string& why) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '\\') {
      out.push_back('\\');
      ++i;
      continue;
    }
    // Reads at most three digits, so \0651 is byte 65 followed by the character 1. Three digits
    // can reach 999, hence the range check below.
    size_t j = i + 1;
    int value = 0;
    while (j < text.size() && j < i + 4 && std::isdigit(static_cast<unsigned char>(text[j])))
      value = value * 10 + (text[j++] - '0');
    if (j == i + 1) {
      why = "a backslash needs a decimal byte value (\\27) or a second backslash";
      return false;
    }
    if (value > 255) {
      why = "byte value " + std::to_string(value) + " is above 255";
      return false;
    }
    if (value == 0 || value == '\n' || value == '\r' || value == '"') {
      why = "byte " + std::to_string(value) +
            " cannot stand in a driver line (0 ends a code, LF ends the line, CR is dropped, a quote ends the value)";
      return false;
    }
    out.push_back(char(value));
    // The loop's own step then lands on the first character after the digits.
    i = j - 1;
  }
  return true;
}

void checkCodeValue(std::string_view value, const SourcePos& pos, Diagnostics& diag) {
  // The length test comes first because a lone quote would pass as both the opening and the
  // closing one.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"' ||
      value.substr(1, value.size() - 2).find('"') != std::string_view::npos) {
    diag.error(pos, "a code line's value is one quoted string, such as A=\"\\27@\"");
    return;
  }
  if (value.size() == 2) diag.error(pos, "an empty code: leave the line out to keep the slot empty");
}

// Returns the number of table positions the list takes.
int checkParameterValue(std::string_view value, const SourcePos& pos, Diagnostics& diag) {
  // Only blanks may follow the last comma. A value with no comma is checked whole, so "12" is
  // refused and "12," accepted.
  const size_t lastComma = value.rfind(',');
  const std::string_view rest = lastComma == std::string_view::npos ? value : value.substr(lastComma + 1);
  if (rest.find_first_not_of(' ') != std::string_view::npos) {
    diag.error(pos, "every number of a parameter line ends with a comma; '" + std::string(rest) + "' would be dropped");
    return 1;
  }
  int count = 0;
  bool runPending = false;
  size_t from = 0;
  for (size_t comma; (comma = value.find(',', from)) != std::string_view::npos; from = comma + 1) {
    std::string number(value.substr(from, comma - from));
    while (!number.empty() && number.front() == ' ') number.erase(0, 1);
    while (!number.empty() && number.back() == ' ') number.pop_back();
    char* end = nullptr;
    // strtol needs a terminated string, which is why the piece was copied out of the view. A
    // character left over at end means the piece is not a plain number.
    const long v = std::strtol(number.c_str(), &end, 10);
    if (number.empty() || *end) {
      diag.error(pos, "'" + number + "' is not a decimal number");
      continue;
    }
    if (v == kEndOfList || v < -32768 || v > 32767) {
      diag.error(pos, std::to_string(v) + (v == kEndOfList ? " ends a list; the program adds it itself" : " is not a 16-bit value"));
      continue;
    }
    // A negative number announces a run and the next one is its value. In "-3,-4," the -4 is
    // reported and also clears the flag, so it is not taken for a new count.
    if (runPending && v < 0) diag.error(pos, "a run (-count) must be followed by the value it repeats");
    runPending = v < 0 && !runPending;
    ++count;
  }
  if (runPending) diag.error(pos, "the list ends with a run count (-count) and no value");
  if (count == 0) diag.error(pos, "a parameter line without numbers");
  // The extra one is for the end mark. A run counts as its two numbers, so "-12,8," takes three
  // positions.
  return count + 1;
}

}  // namespace

// Only the file's base name matters: a source hp.txt in any folder gives HP.DRV.
std::string driverFileNameOf(const std::string& sourcePath) {
  std::string stem = std::filesystem::path(sourcePath).stem().string();
  for (char& c : stem) c = char(std::toupper(static_cast<unsigned char>(c)));
  return stem + ".DRV";
}

Bytes compileDriverSource(const std::string& path, const std::string& text, Diagnostics& diag) {
  Bytes out;
  std::set<char> keys;
  int positions = 0;
  bool tableFull = false;
  int lineNumber = 0;
  size_t from = 0;
  while (from < text.size()) {
    size_t lf = text.find('\n', from);
    if (lf == std::string::npos) lf = text.size();
    std::string_view line(text.data() + from, lf - from);
    from = lf + 1;
    ++lineNumber;
    // The CR of a CR LF source is removed here because every written line gets its own ending
    // below.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const SourcePos pos{path, lineNumber};
    if (line.find_first_not_of(' ') == std::string_view::npos || line.front() == ';') continue;

    if (line.size() < 2 || line[1] != '=') {
      diag.error(pos, "a driver line is a key character, '=' and the value");
      continue;
    }
    const char key = line[0];
    if (!isCodeKey(key) && kParameterKeys.find(key) == std::string_view::npos) {
      diag.error(pos, std::string("'") + key + "' is neither a code key (A to O) nor a parameter key (" +
                          std::string(kParameterKeys) + ")");
      continue;
    }
    // A repeated key is reported, but the line is still checked and written.
    if (!keys.insert(key).second) diag.error(pos, std::string("a second line with the key ") + key);

    std::string bytes;
    std::string why;
    // The whole line is unescaped at once. The key and '=' have been checked and neither is a
    // backslash, so the value still starts at the third byte.
    if (!unescape(line, bytes, why)) {
      diag.error(pos, why);
      continue;
    }
    const std::string_view value = std::string_view(bytes).substr(2);
    if (isCodeKey(key)) {
      checkCodeValue(value, pos, diag);
    } else {
      positions += checkParameterValue(value, pos, diag);
      // The total runs over all parameter lines, and the flag limits the overflow message to one.
      if (positions > kPositions && !tableFull) {
        tableFull = true;
        diag.error(pos, "the parameter lists overflow the program's table of 256 values (one more per list for its end)");
      }
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
    out.push_back('\r');
    out.push_back('\n');
  }
  return out;
}

}  // namespace kevdata
