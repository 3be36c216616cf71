/*
 * Shows the returns of a directory in pages of 16 rows and lets the user mark entries. An outer
 * loop reads the directory and clears the marks; an inner loop paints the page, waits for a key
 * and acts on it until the user picks, leaves or asks for a new reading. The result code tells
 * only how the screen ended: the choice itself stays in the shared mark buffer, which runs
 * parallel to the directory list. Callers therefore read the marks before anything lists a
 * directory again.
 */
#include "returns/return_directory.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "forms/form_storage.h"
#include "forms/model.h"
#include "platform/keyboard.h"
#include "returns/directory_list.h"
#include "returns/directory_settings.h"
#include "returns/list_description.h"
#include "returns/return_recovery.h"
#include "screen_fields.h"
#include "ui/attributes.h"
#include "ui/completion_key.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/key_wait.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace returns {
namespace {

using namespace platform::key;
namespace fields = screens::screen1;

constexpr int kRowsPerPage = 16;
constexpr int kPagingRow = 22;
constexpr int kPgUpColumn = 11;
constexpr int kPgDnColumn = 17;

// Picks the page of heading texts for the mode; 'T' has no case of its own and gets the default
// page.
int headerPage(char mode) {
  switch (mode) {
    case 'C': return 18;
    case 'O': return 19;
    case 'D': return 20;
    case 'R': return 21;
    case 'E': return 22;
    case 'P': return 23;
    default: return 9;
  }
}

forms::FieldDescriptor& screenField(int index) { return forms::model().screenTables.fields[index]; }

void setContext() {
  ui::resetKeyContext();
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[3] = ui::kLabelNewDir;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::keyContext().pagingAllowed = false;
  ui::completionKey() = 0;
}

// "mm-dd-yy" and "hh:mm" of a DOS date and time. The year field counts
// from 1980; the two digits shown are those of the year, also past 1999.
std::string dateText(uint16_t date) {
  char text[16];
  // Month, day and year share 16 bits: 0x279F is month 12, day 31, year 19, shown as "12-31-99".
  // Year 23 gives 103, and the remainder makes it "03".
  std::snprintf(text, sizeof text, "%02d-%02d-%02d", (date >> 5) & 0x0F, date & 0x1F, ((date >> 9) + 80) % 100);
  return text;
}
std::string timeText(uint16_t time) {
  char text[16];
  // The low five bits, the seconds, are not shown.
  std::snprintf(text, sizeof text, "%02d:%02d", (time >> 11) & 0x1F, (time >> 5) & 0x3F);
  return text;
}

// Also cuts a text longer than the width, so it cannot run into the next column.
std::string padded(std::string text, int width) {
  text.resize(size_t(width), ' ');
  return text;
}

// Writes the full width of the field, so a shorter text leaves nothing of a longer one behind. A
// width of 0 counts as one column.
void putField(int index, const std::string& text) {
  const forms::FieldDescriptor& f = screenField(index);
  ui::putText(f.row, f.column, padded(text, f.width ? f.width : 1).c_str());
}

// One showing of the list. While keys are handled, `count_` is above zero and `current_` is a
// valid entry index; the page is not stored but follows from `current_`.
class ListScreen {
 public:
  ListScreen(const std::string& directory, const std::string& extension, char mode)
      : directory_(directory), extension_(extension), mode_(mode) {}

  int run() {
    // A return whose last save did not finish is offered before the list
    // that would not show it.
    if (extension_ == ".R91" && offerRecovery(directory_)) markDirectoryStale();
    for (;;) {
      const int count = readDirectory(directory_, extension_);
      if (count == 0) return kNothingListed;
      count_ = count;
      // Marks belong to entry indexes, so after a new reading old ones could fall on other
      // returns.
      clearMarks();
      current_ = 0;
      const int result = pick();
      if (result >= 0) return result;
    }
  }

 private:
  // The user's answer, or -1 to read the directory again.
  int pick() {
    // No page starts at -1, so the first pass always paints.
    int shownTop = -1;
    for (;;) {
      // First entry of the page holding the bar: entry 37 gives 37 - 5 = 32.
      const int top = current_ - current_ % kRowsPerPage;
      if (top != shownTop) {
        paint(top);
        shownTop = top;
      }
      drawBar(current_ - top, true);
      const platform::KeyCode key = ui::readKey();
      // The bar must go before the key is handled, because drawBar takes the name from `current_`,
      // which the key may change.
      drawBar(current_ - top, false);
      switch (key) {
        case Tab:
        case Down: move(current_ + 1); break;
        case ShiftTab:
        case Up: move(current_ - 1); break;
        case PgDn: move(current_ + kRowsPerPage); break;
        case PgUp: move(current_ - kRowsPerPage); break;
        case Home: move(0); break;
        case End: move(count_ - 1); break;
        case Enter:
          // Enter with nothing marked takes the entry under the bar, so a pick always leaves at
          // least one mark for the caller.
          if (firstMarkedEntry() < 0) markBuffer()[current_] = mode_ == 'T' ? '2' : '+';
          return kPicked;
        case F3:
          markDirectoryStale();
          return -1;
        case F1:
          ui::showKeyHelp();
          // Forces the page to be painted again after the help.
          shownTop = -1;
          break;
        case Esc:
        case F10: return kLeft;
        default:
          // Marking keys come before the letter search: in mode 'T' the digits 1 and 2 set marks,
          // while in the other modes they jump to a name.
          if (mark(key)) {
            // Drawn before the move, since drawMark finds its page through `current_` and the move
            // may cross to the next one.
            drawMark(current_ - top);
            move(current_ + 1);
          } else if (key > 0 && key < 128 && std::isalnum(key)) {
            jumpTo(char(std::toupper(key)));
          }
          break;
      }
    }
  }

  // Sets the mark of the entry under the bar; false for a key that marks nothing.
  bool mark(platform::KeyCode key) {
    // Space toggles the mark and '-' removes it. Mode 'T' knows two marks, '1' and '2', and its
    // toggle sets '1'; the other modes have only '+'.
    char& m = markBuffer()[current_];
    if (mode_ == 'T') {
      if (key == ' ') m = m == ' ' ? '1' : ' ';
      else if (key == '1' || key == '2') m = char(key);
      else if (key == '-') m = ' ';
      else return false;
      return true;
    }
    if (key == ' ') m = m == ' ' ? '+' : ' ';
    else if (key == '+') m = '+';
    else if (key == '-') m = ' ';
    else return false;
    return true;
  }

  // Stops at both ends instead of wrapping: PgDn from entry 5 of 12 lands on entry 11, the last.
  void move(int to) { current_ = to < 0 ? 0 : to >= count_ ? count_ - 1 : to; }

  char firstCharacter(int entry) const {
    return char(std::toupper(static_cast<unsigned char>(directoryList().entries[entry].name[0])));
  }

  void jumpTo(char wanted) {
    // The search starts behind the bar and wraps, so typing the same letter again steps through
    // the names that begin with it. The last step comes back to the current entry.
    for (int step = 1; step <= count_; ++step) {
      const int entry = (current_ + step) % count_;
      if (firstCharacter(entry) == wanted) {
        current_ = entry;
        return;
      }
    }
    // With no such name, the bar goes to the first entry whose initial is greater, or stays put if
    // there is none. The unsigned comparison places characters above 127 after the letters.
    for (int entry = 0; entry < count_; ++entry)
      if (static_cast<unsigned char>(firstCharacter(entry)) > static_cast<unsigned char>(wanted)) {
        current_ = entry;
        return;
      }
  }

  void paint(int top) {
    forms::selectFormStorage(forms::kScreenForm);
    setContext();
    ui::setCurrentAttribute(ui::attributes().attrClear);
    ui::clearArea(3, 1, 22, 80);
    ui::drawKeyBar();
    ui::paintTexts(forms::kScreenForm, headerPage(mode_));
    ui::paintTexts(forms::kScreenForm, screens::screen1::kReturnListPage);
    // Asked once per page; when descriptions are off, no listed file is opened for them.
    const bool descriptions = showDescriptions();
    for (int r = 0; r < kRowsPerPage; ++r) {
      const int entry = top + r;
      const bool used = entry < count_;
      for (int f : {fields::dirMark(r), fields::dirName(r), fields::dirDate(r), fields::dirTime(r),
                    fields::dirDescription(r)}) {
        uint8_t& type = screenField(f).typeCode;
        // Rows past the end of the list are protected and used rows released, because the last
        // page may be partly empty and the field descriptors are shared by all pages.
        type = used ? uint8_t(type & ~forms::kTypeProtected) : uint8_t(type | forms::kTypeProtected);
      }
      ui::setCurrentAttribute(ui::attributes().attrValue);
      if (!used) {
        for (int f : {fields::dirMark(r), fields::dirName(r), fields::dirDate(r), fields::dirTime(r),
                      fields::dirDescription(r)})
          putField(f, "");
        continue;
      }
      const DirectoryEntry& e = directoryList().entries[entry];
      drawMark(r);
      ui::setCurrentAttribute(ui::attributes().attrValue);
      putField(fields::dirName(r), e.name);
      putField(fields::dirDate(r), dateText(e.date));
      putField(fields::dirTime(r), timeText(e.time));
      putField(fields::dirDescription(r), descriptions ? listDescription(directory_, e.name, extension_) : "");
    }
    ui::setCurrentAttribute(ui::attributes().attrTitle);
    if (top > 0) ui::putText(kPagingRow, kPgUpColumn, "PGUP");
    // With exactly 16 entries, 0 + 16 < 16 fails and no further page is announced; with 17 it is.
    if (top + kRowsPerPage < count_) ui::putText(kPagingRow, kPgDnColumn, "PGDN");
  }

  // `r` is a row of the page that holds `current_`, so for a bar on entry 37, row 3 shows the mark
  // of entry 35.
  void drawMark(int r) {
    ui::AttributeKeeper keep;
    ui::setCurrentAttribute(ui::attributes().attrValue);
    putField(fields::dirMark(r), std::string(1, markBuffer()[current_ - current_ % kRowsPerPage + r]));
  }

  // `r` must be the row of `current_`, whose name is drawn. The bar reaches one column beyond the
  // name on both sides, and drawing it off clears those columns too.
  void drawBar(int r, bool bar) {
    const forms::FieldDescriptor& f = screenField(fields::dirName(r));
    ui::AttributeKeeper keep;
    ui::setCurrentAttribute(bar ? ui::attributes().attrBar : ui::attributes().attrValue);
    ui::putChar(f.row, f.column - 1, ' ');
    ui::putText(f.row, f.column, padded(directoryList().entries[current_].name, f.width).c_str());
    ui::putChar(f.row, f.column + f.width, ' ');
  }

  std::string directory_, extension_;
  char mode_;
  int count_ = 0;
  int current_ = 0;
};

}  // namespace

// If the screen form cannot be made current, the caller gets the same answer as when the user
// leaves.
int pickReturns(const std::string& directory, const std::string& extension, char mode) {
  if (!forms::makeFormCurrent(forms::kScreenForm)) return kLeft;
  return ListScreen(directory, extension, mode).run();
}

// A space means unmarked; any other character counts as a mark. Gives -1 when nothing is marked or
// the list is empty.
int firstMarkedEntry() {
  const int count = directoryList().count;
  for (int i = 0; i < count; ++i)
    if (markBuffer()[i] != ' ') return i;
  return -1;
}

}  // namespace returns
