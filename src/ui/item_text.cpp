/*
 * Decodes the codes in screen texts: parseBoxCode turns a box code into checked screen
 * coordinates, and expandItemText collects the shown characters that walkItemText delivers.
 */
#include "ui/item_text.h"

#include "platform/video.h"

namespace ui {
namespace {

bool twoDigits(const char* p, int& value) {
  if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') return false;
  value = (p[0] - '0') * 10 + (p[1] - '0');
  return true;
}

}  // namespace

bool parseBoxCode(const char* text, BoxCode& box) {
  // Ends at the first zero byte, so the fixed offsets read below stay inside a shorter text.
  for (int i = 0; i < kBoxCodeLength; ++i)
    if (!text[i]) return false;
  // The separators are not compared, and `box` may be partly filled when false is returned.
  if (!twoDigits(text + 2, box.top) || !twoDigits(text + 5, box.left) || !twoDigits(text + 8, box.bottom) ||
      !twoDigits(text + 11, box.right))
    return false;
  return box.top >= 1 && box.top <= box.bottom && box.bottom <= platform::kScreenRows && box.left >= 1 &&
         box.left <= box.right && box.right <= platform::kScreenColumns;
}

std::string expandItemText(const char* text) {
  std::string shown;
  walkItemText(text, false, [&](uint8_t c) { shown += char(c); }, [](const BoxCode&) {});
  return shown;
}

}  // namespace ui
