// The messages and progress texts of the return directory, its utilities
// and the conversion start.
#pragma once
#include <string>

namespace returns {

// "1 tax return", "3 tax returns": the count in what the utilities report.
inline std::string returnCount(int count) {
  return std::to_string(count) + (count == 1 ? " tax return" : " tax returns");
}

constexpr const char* kReadingText = "Reading directory...";
constexpr const char* kSortingText = "Sorting directory...";

}  // namespace returns
