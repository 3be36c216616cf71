// The numeric lists of a printer driver (bit images that print files send):
// one array of values with an index of where each parameter's list starts.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace print {

constexpr int kParameterPositions = 256;  // positions are counted in a byte
constexpr int kParameterNumbers = 32;
constexpr int16_t kEndOfList = 9999;

struct DriverParameterTable {
  std::array<int16_t, kParameterPositions> values{};
  std::array<uint8_t, kParameterNumbers> start{};
  int position = 0;  // next free position

  // All values and index entries 0, position counter 0.
  void clear();
  // A new list for parameter number: its index entry takes the position.
  void beginList(int number);
  // Appends one value of the current list.
  void append(int16_t value);
  // Ends the current list with kEndOfList.
  void endList();
  // The values of a parameter's list, without the end mark; the list stops
  // at the end mark or at the end of the table. Empty for numbers outside
  // the index.
  std::vector<int16_t> list(int number) const;
};

// The table of the loaded driver.
DriverParameterTable& driverParameters();

}  // namespace print
