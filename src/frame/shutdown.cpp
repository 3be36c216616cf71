/*
 * Ends a run: shutDown clears the screen, saves the settings and discards the work file, and
 * showFarewell writes the closing text. showFarewell clears nothing itself, so it relies on a
 * screen already emptied.
 */
#include "frame/shutdown.h"

#include "forms/work_file.h"
#include "frame/options_file.h"
#include "ui/attributes.h"
#include "ui/screen.h"

#ifndef KEV91_MAKER_LINE1
#define KEV91_MAKER_LINE1 ""
#endif
#ifndef KEV91_MAKER_LINE2
#define KEV91_MAKER_LINE2 ""
#endif

namespace frame {
namespace {

constexpr int kFarewellRow = 10;
constexpr int kFarewellColumn = 27;

// Columns count from 1: a text of 20 characters starts at column 31, one of 80 or more at column
// 1.
void putCentred(int row, const char* text) {
  const int length = int(std::string(text).size());
  if (length == 0) return;
  ui::putText(row, length >= 80 ? 1 : (80 - length) / 2 + 1, text);
}

}  // namespace

void shutDown() {
  ui::setCurrentAttribute(ui::attributes().attrText);
  ui::clearArea(1, 1, 25, 80);
  writeOptions();
  // Only this run's own work file goes: another run may be using the same
  // work directory.
  forms::discardWorkFile();
}

void showFarewell() {
  ui::setCurrentAttribute(ui::attributes().attrText);
  ui::putText(kFarewellRow, kFarewellColumn, "THANK YOU for using Fennick");
  putCentred(kFarewellRow + 1, KEV91_MAKER_LINE1);
  putCentred(kFarewellRow + 2, KEV91_MAKER_LINE2);
}

}  // namespace frame
