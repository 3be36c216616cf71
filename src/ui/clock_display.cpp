/*
 * Draws the date and time on row 1, but only when the minute differs from the one drawn last.
 * refreshClock compares the formatted time with shownTime, and forgetShownTime empties that text
 * so that the next refresh draws again.
 */
#include "ui/clock_display.h"

#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "ui/attributes.h"
#include "ui/screen.h"

namespace ui {
namespace {

constexpr int kClockRow = 1;
constexpr int kDateColumn = 66;
constexpr int kTimeColumn = 75;

char shownTime[6] = "";  // "hh:mm", empty when nothing is shown

// Brings any value into 0 to 99, so it fits the fixed buffers: 1992 gives 92 and -1 gives 99.
int twoDigits(int value) { return ((value % 100) + 100) % 100; }

}  // namespace

void refreshClock() {
  const platform::DateTime now = platform::now();
  char time[6];
  std::snprintf(time, sizeof time, "%02d:%02d", twoDigits(now.hour), twoDigits(now.minute));
  if (std::strcmp(time, shownTime) == 0) return;

  CursorKeeper cursor;
  AttributeKeeper keep;
  std::memcpy(shownTime, time, sizeof time);
  setCurrentAttribute(attributes().attrTitle);
  putText(kClockRow, kDateColumn, clockDateText().c_str());
  putText(kClockRow, kTimeColumn, time);
}

std::string clockDateText() {
  const platform::DateTime now = platform::now();
  char date[9];
  std::snprintf(date, sizeof date, "%02d/%02d/%02d", twoDigits(now.month), twoDigits(now.day), twoDigits(now.year));
  return date;
}

void forgetShownTime() { shownTime[0] = 0; }

}  // namespace ui
