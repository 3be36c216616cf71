/*
 * Checks and reads date fields. Both entry points first copy the field into a fixed
 * eight-character buffer, so narrow fields and text without a closing zero can be read at fixed
 * positions.
 */
#include "editor/entry_date.h"

#include <cstring>

namespace editor {
namespace {

constexpr char kSeeStatement[] = "See Stmt";
constexpr int kMonthAt = 0;
constexpr int kDayAt = 3;
constexpr int kYearAt = 6;

struct DateText {
  char c[kEntryDateWidth];
};

DateText dateText(const char* text, int width) {
  DateText d;
  std::memset(d.c, ' ', sizeof d.c);
  // Copies between 0 and 8 characters; a negative width copies none and leaves the date blank.
  std::memcpy(d.c, text, size_t(width < kEntryDateWidth ? (width > 0 ? width : 0) : kEntryDateWidth));
  return d;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Two digits at `at`, -1 when they are not both digits.
int twoDigits(const DateText& d, int at) {
  if (!isDigit(d.c[at]) || !isDigit(d.c[at + 1])) return -1;
  return (d.c[at] - '0') * 10 + (d.c[at + 1] - '0');
}

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

bool isEntryDate(const char* text, int width) {
  const DateText d = dateText(text, width);
  if (std::memcmp(d.c, kSeeStatement, kEntryDateWidth) == 0) return true;
  // "02-31-92" passes, since only the ranges count. A part that is not two digits becomes -1,
  // which lies below each lower limit.
  if (std::memchr(d.c, ' ', kEntryDateWidth) == nullptr)
    return inRange(twoDigits(d, kMonthAt), 1, 12) && inRange(twoDigits(d, kDayAt), 1, 31) &&
           inRange(twoDigits(d, kYearAt), 1, 99);
  for (char c : d.c)
    if (c != ' ') return false;
  return true;
}

int entryDateYear(const char* text, int width) {
  const int year = twoDigits(dateText(text, width), kYearAt);
  return year < 0 ? 0 : year;
}

}  // namespace editor
