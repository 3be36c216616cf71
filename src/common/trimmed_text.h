// A fixed-width text without the blanks that pad it on the right.
#pragma once
#include <string>
#include <string_view>

namespace common {

inline std::string trimmedRight(std::string_view s) {
  const size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

}  // namespace common
