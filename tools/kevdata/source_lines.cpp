/*
 * Cuts blanks, tabs and comments; a '#' counts only after a blank or tab, so one at the very start
 * stays.
 */
#include "kevdata/source_lines.h"

namespace kevdata {

std::string trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string stripComment(const std::string& s) {
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i] == '#' && (s[i - 1] == ' ' || s[i - 1] == '\t')) return trim(s.substr(0, i));
  return trim(s);
}

}  // namespace kevdata
