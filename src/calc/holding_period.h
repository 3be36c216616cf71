// Whether property was held more than one year: the day after the date
// acquired starts the holding period, so a sale on the anniversary of the
// purchase is still short-term, and the day after it long-term.
#pragma once
#include <string_view>

#include "calc/arithmetic.h"

namespace calc {

namespace holding_detail {
// A two-digit field of "MM-DD-YY" at `at`; a non-digit ends it.
constexpr int field(std::string_view date, size_t at) {
  int value = 0;
  for (size_t i = at; i < at + 2 && i < date.size(); ++i) {
    if (date[i] < '0' || date[i] > '9') break;
    value = value * 10 + (date[i] - '0');
  }
  return value;
}
}  // namespace holding_detail

// Sold after the anniversary of the date acquired. Dates that DayNumber
// cannot read are compared by day number a year apart, as before.
inline bool HeldMoreThanAYear(std::string_view acquired, std::string_view sold) {
  constexpr int kDaysInAYear = 365;
  const int16_t from = DayNumber(acquired), to = DayNumber(sold);
  if (from == 0 || to == 0) return to >= from + kDaysInAYear;
  using holding_detail::field;
  const int anniversary = (field(acquired, 6) + 1) * 10000 + field(acquired, 0) * 100 + field(acquired, 3);
  const int sale = field(sold, 6) * 10000 + field(sold, 0) * 100 + field(sold, 3);
  return sale > anniversary;
}

}  // namespace calc
