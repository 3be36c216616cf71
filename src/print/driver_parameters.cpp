#include "print/driver_parameters.h"

#include <cstddef>

namespace print {

void DriverParameterTable::clear() {
  values.fill(0);
  start.fill(0);
  position = 0;
}

void DriverParameterTable::beginList(int number) {
  if (number < 0 || number >= kParameterNumbers) return;
  // A full table leaves room for no list: the entry points at the end mark
  // of the last one, an empty list.
  start[std::size_t(number)] = uint8_t(position < kParameterPositions ? position : kParameterPositions - 1);
}

void DriverParameterTable::append(int16_t value) {
  // One position always stays free for the list's end mark, so that no
  // list runs into the next one or past the table.
  if (position < kParameterPositions - 1) values[std::size_t(position++)] = value;
}

void DriverParameterTable::endList() {
  if (position < kParameterPositions) values[std::size_t(position++)] = kEndOfList;
}

std::vector<int16_t> DriverParameterTable::list(int number) const {
  std::vector<int16_t> out;
  if (number < 0 || number >= kParameterNumbers) return out;
  for (int p = start[std::size_t(number)]; p < kParameterPositions && values[std::size_t(p)] != kEndOfList; ++p)
    out.push_back(values[std::size_t(p)]);
  return out;
}

DriverParameterTable& driverParameters() {
  static DriverParameterTable table;
  return table;
}

}  // namespace print
