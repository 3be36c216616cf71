#include "platform/video.h"
#include "ui/attributes.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace ui {
namespace {

constexpr int kMessageRow = 24;
constexpr int kMessageColumn = 3;
constexpr int kMessageAreaEnd = 53;
constexpr int kStatusLineEnd = 79;

}  // namespace

StatusLineDrawer& statusLineDrawer() {
  static StatusLineDrawer drawer = nullptr;
  return drawer;
}

bool& messageShown() {
  static bool shown = false;
  return shown;
}

void clearMessageLine() {
  AttributeKeeper keep;
  setCurrentAttribute(attributes().attrClear);
  clearArea(kMessageRow, 1, kMessageRow, kMessageAreaEnd);
  messageShown() = false;
}

void clearStatusLine() {
  AttributeKeeper keep;
  setCurrentAttribute(attributes().attrClear);
  clearArea(kMessageRow, 1, kMessageRow, kStatusLineEnd);
  messageShown() = false;
}

void showMessage(int number) {
  // Numbers outside the table and the empty entries have nothing to show.
  if (number < 0 || number >= kMessageCount) return;
  const char* entry = MessageTable[number];
  if (!entry[0]) return;

  // A message may come while a line is edited: the cursor stays at the line.
  CursorKeeper cursor;
  AttributeKeeper keep;
  clearMessageLine();
  setCurrentAttribute(attributes().attrMessage);
  putText(kMessageRow, kMessageColumn, entry + 1);
  if (entry[0] != '0') platform::beep();
  messageShown() = true;
}

void showNotice(const std::string& text) {
  CursorKeeper cursor;
  AttributeKeeper keep;
  clearMessageLine();
  setCurrentAttribute(attributes().attrMessage);
  putText(kMessageRow, kMessageColumn, text.substr(0, size_t(kMessageAreaEnd - kMessageColumn + 1)).c_str());
  messageShown() = true;
}

void showProgress(const char* text) {
  CursorKeeper cursor;
  AttributeKeeper keep;
  setCurrentAttribute(uint8_t(attributes().attrMessage ^ 0x80));
  putText(kMessageRow, kMessageColumn, text);
  // The terminal shows the screen at each key wait; a progress text comes
  // before work during which no key is awaited, so it is shown at once.
  platform::refreshScreen();
}

}  // namespace ui
