// The messages and progress texts of the return directory, its utilities
// and the conversion start.
#pragma once

namespace returns {

constexpr int kMessageInvalidValue = 2;       // "Invalid value"
constexpr int kMessageNoReturns = 13;         // "No tax returns on diskette"
constexpr int kMessageListFull = 26;          // "Max number of returns listed"
constexpr int kMessageNoConvertMemory = 33;   // "Not enough memory to convert w/i Fennick."
constexpr int kMessageNoConverter = 34;       // "Conversion program not found."
constexpr int kMessageCannotOpen = 37;        // "Can't open tax file"
constexpr int kMessageCannotCreate = 39;      // "Can't create tax file"

constexpr const char* kReadingText = "Reading directory...";
constexpr const char* kSortingText = "Sorting directory...";

}  // namespace returns
