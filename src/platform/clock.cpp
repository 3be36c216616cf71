// The clock: the host's local time, or the fixed moment of KEV91_CLOCK.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/clock.h"

namespace platform {
namespace {

// Fills t only when the whole variable parses and each field is in range; otherwise t stays
// untouched and now() reads the host clock.
bool fixedTime(DateTime& t) {
  const char* value = std::getenv("KEV91_CLOCK");
  if (!value || !*value) return false;
  DateTime f;
  char separator = 0;
  int used = 0;
  // %n adds nothing to the count of seven, and used is read only after all seven matched, so
  // value[used] is the first character left over.
  if (std::sscanf(value, "%4d-%2d-%2d%c%2d:%2d:%2d%n", &f.year, &f.month, &f.day, &separator, &f.hour, &f.minute,
                  &f.second, &used) != 7 || value[used] != 0 || (separator != 'T' && separator != ' '))
    return false;
  if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 || f.hour > 23 || f.minute > 59 || f.second > 59 ||
      f.hour < 0 || f.minute < 0 || f.second < 0)
    return false;
  t = f;
  return true;
}

}  // namespace

DateTime now() {
  DateTime t;
  if (fixedTime(t)) return t;
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_year counts from 1900 and tm_mon from 0: April 1992 arrives as 92 and 3.
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  return t;
}

}  // namespace platform
