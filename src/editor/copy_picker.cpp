/*
 * Lets the user pick one row from a paged list of form copies. The list's screen fields are bound
 * to static text buffers, which are refilled and painted only when the page changes, while the bar
 * is redrawn on its own around each key. pickCopyRow runs that loop and returns a row number.
 * chooseCopy turns the row into a copy index, and supportLine passes pickCopyRow on as the chooser
 * for lines with several copies.
 */
#include "editor/copy_picker.h"

#include <cstring>

#include "forms/add_copies.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/support_lines.h"
#include "platform/keyboard.h"
#include "screen_fields.h"
#include "ui/attributes.h"
#include "ui/completion_key.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/key_wait.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace editor {
namespace {

using forms::FieldDescriptor;
using forms::kScreenForm;
using forms::model;

using namespace platform::key;
namespace fields = screens::screen1;

constexpr int kRowsPerPage = 13;
constexpr int kTitleWidth = 17;
constexpr int kRowWidth = 20;
constexpr int kPagingRow = 22;
constexpr int kPgUpColumn = 22;
constexpr int kPgDnColumn = 28;
constexpr char kUnused[] = "Unused";

// The screen fields keep pointing at these buffers after pickCopyRow returns, so they need static
// storage.
char titleText[kTitleWidth + 1];
char rowTexts[kRowsPerPage][kRowWidth + 1];

// Pads with spaces to the full width, so a short text wipes out a longer one left from the
// previous page. Longer text is cut, null gives blanks, and `to` must hold width + 1 bytes.
void setText(char* to, int width, const char* text) {
  std::memset(to, ' ', size_t(width));
  const size_t n = text ? strnlen(text, size_t(width)) : 0;
  std::memcpy(to, text, n);
  to[width] = 0;
}

FieldDescriptor& screenField(int index) { return model().screenTables.fields[index]; }

void bindFields() {
  screenField(fields::supportTitle).storage = reinterpret_cast<uint8_t*>(titleText);
  for (int r = 0; r < kRowsPerPage; ++r)
    screenField(fields::supportCopy(r)).storage = reinterpret_cast<uint8_t*>(rowTexts[r]);
}

void setContext() {
  ui::resetKeyContext();
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::keyContext().pagingAllowed = false;
  ui::completionKey() = 0;
}

// The rows of the list page that starts at row `top`.
void fillRows(const std::vector<int>& copies, int total, int top) {
  // With 3 copies and 2 unused rows, rows 0-2 show descriptions, rows 3-4 show "Unused" and the
  // rest of the page is blank.
  for (int r = 0; r < kRowsPerPage; ++r) {
    const int row = top + r;
    const char* text = "";
    if (row < int(copies.size())) text = model().copies[copies[size_t(row)]].description;
    else if (row < total) text = kUnused;
    setText(rowTexts[r], kRowWidth, text);
  }
}

void drawRow(int r, bool bar) {
  const FieldDescriptor& f = screenField(fields::supportCopy(r));
  ui::AttributeKeeper keep;
  ui::setCurrentAttribute(bar ? ui::attributes().attrBar : ui::attributes().attrBoxText);
  // The bar reaches one column past the text on both sides; drawing the same cells with bar false
  // removes it again.
  ui::putChar(f.row, f.column - 1, ' ');
  ui::putText(f.row, f.column, rowTexts[r]);
  ui::putChar(f.row, f.column + kRowWidth, ' ');
}

void paintList(int total, int top) {
  forms::selectFormStorage(kScreenForm);
  ui::drawKeyBar();
  ui::paintPage(kScreenForm, screens::screen1::kLineCopiesPage, true);
  ui::AttributeKeeper keep;
  ui::setCurrentAttribute(ui::attributes().attrBoxHighlight);
  // With 20 rows, the page at 0 shows only PGDN (13 < 20) and the page at 13 shows only PGUP (26
  // is not below 20).
  if (top > 0) ui::putText(kPagingRow, kPgUpColumn, "PGUP");
  if (top + kRowsPerPage < total) ui::putText(kPagingRow, kPgDnColumn, "PGDN");
}

int clamp(int row, int total) { return row < 0 ? 0 : (row >= total ? total - 1 : row); }

}  // namespace

int pickCopyRow(int form, const std::vector<int>& copies, int unusedRows) {
  const int total = int(copies.size()) + (unusedRows > 0 ? unusedRows : 0);
  // An empty list returns here, so clamp below can rely on total being at least 1.
  if (total == 0 || !forms::makeFormCurrent(kScreenForm)) return -1;
  bindFields();
  setText(titleText, kTitleWidth, forms::catalogEntry(form).title);
  setContext();
  int current = 0;
  // No page starts at -1, so this value forces the page to be filled and painted, at first and
  // again after help.
  int shownTop = -1;
  for (;;) {
    // Row 15 gives 15 - 2 = 13, the first row of the second page.
    const int top = current - current % kRowsPerPage;
    if (top != shownTop) {
      fillRows(copies, total, top);
      paintList(total, top);
      shownTop = top;
    }
    drawRow(current - top, true);
    const platform::KeyCode key = ui::readKey();
    drawRow(current - top, false);
    switch (key) {
      case Tab:
      case Down: current = clamp(current + 1, total); break;
      case ShiftTab:
      case Up: current = clamp(current - 1, total); break;
      // Paging keeps the bar's place on the page: row 4 goes to 17, or to 14 when there are only
      // 15 rows.
      case PgDn: current = clamp(current + kRowsPerPage, total); break;
      case PgUp: current = clamp(current - kRowsPerPage, total); break;
      case Enter: return current;
      case Esc:
      case F10: return -1;
      case F1:
        ui::showKeyHelp();
        shownTop = -1;
        break;
      default: break;
    }
  }
}

int supportLine(int parentCopy, int line) { return forms::supportLine(parentCopy, line, pickCopyRow); }

int chooseCopy(int form) {
  const std::vector<int> copies = forms::copyChain(form);
  const int row = pickCopyRow(form, copies, 0);
  return row < 0 || row >= int(copies.size()) ? forms::kCopyCancelled : copies[size_t(row)];
}

}  // namespace editor
