// DOS 8.3 names: which host names DOS could have listed, in upper case.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/dos_internal.h"

namespace platform::dos::internal {

std::string upperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

namespace {

bool allowedCharacter(unsigned char c) {
  if (c >= 128) return false;  // host names are UTF-8; none of them is a DOS name
  if (std::isalnum(c)) return true;
  return c != 0 && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

bool validPart(const std::string& part, size_t maxLength) {
  return !part.empty() && part.size() <= maxLength &&
         std::all_of(part.begin(), part.end(), [](char c) { return allowedCharacter(static_cast<unsigned char>(c)); });
}

}  // namespace

bool isShortName(const std::string& name) {
  const size_t dot = name.find('.');
  if (dot == std::string::npos) return validPart(name, 8);
  return validPart(name.substr(0, dot), 8) && validPart(name.substr(dot + 1), 3);
}

}  // namespace platform::dos::internal
