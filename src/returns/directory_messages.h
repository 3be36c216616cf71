// The messages and progress texts of the return directory, its utilities
// and the conversion start.
#pragma once

namespace returns {

constexpr const char* kReadingText = "Reading directory...";
constexpr const char* kSortingText = "Sorting directory...";

}  // namespace returns
