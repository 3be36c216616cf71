#include "frame/shutdown.h"

#include "frame/options_file.h"
#include "frame/program_state.h"
#include "platform/dos_files.h"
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
  ProgramState& s = state();
  if (s.workFileHandle >= 0) {
    platform::dos::close(s.workFileHandle);
    s.workFileHandle = -1;
  }
  if (!s.workFilePath.empty()) platform::dos::remove(s.workFilePath);
}

void showFarewell() {
  ui::setCurrentAttribute(ui::attributes().attrText);
  ui::putText(kFarewellRow, kFarewellColumn, "THANK YOU for using Fennick");
  putCentred(kFarewellRow + 1, KEV91_MAKER_LINE1);
  putCentred(kFarewellRow + 2, KEV91_MAKER_LINE2);
}

}  // namespace frame
