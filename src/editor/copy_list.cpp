/*
 * Shows the copies of the return as a paged list that can be marked, then opens the first marked
 * copy or deletes the marked ones. copyListOrder collects copy indexes, markCopies runs the
 * keyboard loop over them and fills a vector of marks, and the callers read both vectors by the
 * same position. The screen fields point into one shared array of row texts, which fillRows loads
 * from the model and drawRows paints. The collected indexes refer to the copy table as it stood,
 * so they no longer hold once a deletion has packed it.
 */
#include "editor/copy_list.h"

#include <cstring>

#include "calc/recalculation.h"
#include "editor/form_editor.h"
#include "form_bindings.h"
#include "forms/copies.h"
#include "forms/delete_forms.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "platform/keyboard.h"
#include "screen_fields.h"
#include "ui/attributes.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/key_wait.h"
#include "ui/screen.h"
#include "ui/screen_library.h"
#include "ui/yes_no.h"

namespace editor {
namespace {

using namespace platform::key;
namespace fields = screens::screen1;

constexpr int kRowsPerScreen = 14;
constexpr int kTitleWidth = 17;
constexpr char kDeleteQuestion[] = "Are you sure you want to delete tax form(s)?";
constexpr int kParentWidth = 8;
constexpr int kLineCodeWidth = 3;
constexpr int kDescriptionWidth = 20;
constexpr char kMarked = '+';

// Each text has one character more than its width for the terminator, because drawRows paints the
// field storage as C strings.
struct RowTexts {
  char mark[2];
  char title[kTitleWidth + 1];
  char parent[kParentWidth + 1];
  char lineCode[kLineCodeWidth + 1];
  char description[kDescriptionWidth + 1];
};
// Not local to markCopies, because the screen table keeps pointers into these rows after the list
// has closed.
RowTexts rows[kRowsPerScreen];

// Cuts a long text and pads a short one with spaces to the full width, so that painting it covers
// whatever longer text stood there before.
void setText(char* to, int width, const char* text) {
  std::memset(to, ' ', size_t(width));
  const size_t n = text ? strnlen(text, size_t(width)) : 0;
  std::memcpy(to, text, n);
  to[width] = 0;
}

void bind(int index, char* text) {
  forms::model().screenTables.fields[index].storage = reinterpret_cast<uint8_t*>(text);
}

void bindRows() {
  for (int r = 0; r < kRowsPerScreen; ++r) {
    bind(fields::copyMark(r), rows[r].mark);
    bind(fields::copyTitle(r), rows[r].title);
    bind(fields::copyParent(r), rows[r].parent);
    bind(fields::copyLineCode(r), rows[r].lineCode);
    bind(fields::copyDescription(r), rows[r].description);
  }
}

// `top` is the list position shown in row 0. With 20 copies and `top` 14, rows 0 to 5 are filled
// and rows 6 to 13 are blanked.
void fillRows(const std::vector<uint8_t>& order, const std::vector<char>& marks, int top) {
  const forms::Model& m = forms::model();
  for (int r = 0; r < kRowsPerScreen; ++r) {
    const size_t position = size_t(top + r);
    RowTexts& row = rows[r];
    if (position >= order.size()) {
      row.mark[0] = ' ';
      row.mark[1] = 0;
      setText(row.title, kTitleWidth, "");
      setText(row.parent, kParentWidth, "");
      setText(row.lineCode, kLineCodeWidth, "");
      setText(row.description, kDescriptionWidth, "");
      continue;
    }
    const common::FormCopy& c = m.copies[order[position]];
    row.mark[0] = marks[position] == kMarked ? kMarked : ' ';
    row.mark[1] = 0;
    setText(row.title, kTitleWidth, m.catalog[c.form].title);
    // The first entry of the list is taken as the main form and shows neither parent nor line
    // code.
    const bool main = position == 0;
    setText(row.parent, kParentWidth, main ? "" : m.catalog[c.parentForm].printName);
    // The code is copied at its fixed width; the zeroed extra character supplies the terminator.
    // The description below is handled the same way.
    char code[kLineCodeWidth + 1] = {};
    std::memcpy(code, c.lineCode, kLineCodeWidth);
    setText(row.lineCode, kLineCodeWidth, main ? "" : code);
    char description[kDescriptionWidth + 1] = {};
    std::memcpy(description, c.description, kDescriptionWidth);
    setText(row.description, kDescriptionWidth, description);
  }
}

void setContext() {
  ui::resetKeyContext();
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::keyContext().pagingAllowed = false;
}

// The rows as plain text: blank rows and empty places stay blank, where a
// painted page would show underscores.
void drawRows() {
  const forms::FieldDescriptor* f = forms::model().screenTables.fields;
  ui::AttributeKeeper keep;
  ui::setCurrentAttribute(ui::attributes().attrValue);
  for (int r = 0; r < kRowsPerScreen; ++r) {
    const int first = fields::copyMark(r);
    // Relies on the field indexes of a row running without a gap from the mark to the description.
    for (int index = first; index <= fields::copyDescription(r); ++index)
      ui::putText(f[index].row, f[index].column, reinterpret_cast<const char*>(f[index].storage));
  }
}

void paint() {
  forms::selectFormStorage(forms::kScreenForm);
  ui::drawKeyBar();
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
  ui::paintTexts(forms::kScreenForm, screens::screen1::kCopyListFramePage);
  ui::paintTexts(forms::kScreenForm, screens::screen1::kCopyListRowsPage);
  // Last, because the area was cleared and the frame painted above.
  drawRows();
}

// The bar over the row's title.
void drawBar(int r, bool on) {
  const forms::FieldDescriptor& f = forms::model().screenTables.fields[fields::copyTitle(r)];
  ui::AttributeKeeper keep;
  ui::setCurrentAttribute(on ? ui::attributes().attrBar : ui::attributes().attrValue);
  // The title is padded, so the bar has the same width on each row, blank or not.
  ui::putText(f.row, f.column, rows[r].title);
}

// Needs a count of at least 1, as an empty list would give -1; markCopies returns before using it
// on one.
int bounded(int position, int count) { return position < 0 ? 0 : (position >= count ? count - 1 : position); }

}  // namespace

std::vector<uint8_t> copyListOrder() {
  const forms::Model& m = forms::model();
  std::vector<uint8_t> order;
  for (const uint8_t* f = forms::kFormsListOrder; *f != 255; ++f) {
    const int form = *f;
    if (form == forms::kForm1040 || form == forms::kForm1040A) {
      // The main form is the copy at index 0, so of the two form types just the one found there is
      // added.
      if (m.copies[0].form == form) order.push_back(0);
      continue;
    }
    const int count = m.catalog[form].copiesInUse;
    for (int n = 1; n <= count; ++n) {
      // nthCopy counts from 1. Index 0 belongs to the main form and is refused here, as is any
      // index past the last copy.
      const int copy = forms::nthCopy(form, n);
      if (copy > 0 && copy <= m.lastCopyIndex) order.push_back(uint8_t(copy));
    }
  }
  return order;
}

int markCopies(const std::vector<uint8_t>& order, std::vector<char>& marks) {
  const int count = int(order.size());
  marks.assign(order.size(), ' ');
  if (count == 0 || !forms::makeFormCurrent(forms::kScreenForm)) return 0;
  bindRows();
  setContext();
  int current = 0;
  // No page starts at -1, so this value forces a full paint; help sets it again for the same
  // reason.
  int shownTop = -1;
  for (;;) {
    // The first position of the page that holds `current`: 17 - 17 % 14 = 14.
    const int top = current - current % kRowsPerScreen;
    if (top != shownTop) {
      fillRows(order, marks, top);
      paint();
      shownTop = top;
    }
    drawBar(current - top, true);
    const platform::KeyCode key = ui::readKey();
    // The bar comes off before the key acts, while `current` and `top` still name the row it was
    // drawn on.
    drawBar(current - top, false);
    const auto markAndMoveOn = [&](char mark) {
      marks[size_t(current)] = mark;
      fillRows(order, marks, top);
      drawRows();
      // Moved after the redraw, so the old page shows the new mark; a step from position 13 to 14
      // then turns the page on the next round.
      current = bounded(current + 1, count);
    };
    switch (key) {
      case ' ': markAndMoveOn(marks[size_t(current)] == kMarked ? ' ' : kMarked); break;
      case '+': markAndMoveOn(kMarked); break;
      case '-': markAndMoveOn(' '); break;
      case Tab:
      case Down: current = bounded(current + 1, count); break;
      case ShiftTab:
      case Up: current = bounded(current - 1, count); break;
      case PgDn:
        // Keeps the same row on the next page, or stops at the last copy: with 20 copies, position
        // 10 goes to 19, not 24.
        if (top + kRowsPerScreen < count) current = bounded(current + kRowsPerScreen, count);
        break;
      case PgUp:
        if (top > 0) current = bounded(current - kRowsPerScreen, count);
        break;
      case F1:
        ui::showKeyHelp();
        setContext();
        shownTop = -1;
        break;
      case Enter: {
        bool any = false;
        for (char mark : marks) any = any || mark == kMarked;
        // Enter without a mark picks the row under the bar, so a result of 1 comes with at least
        // one mark.
        if (!any) marks[size_t(current)] = kMarked;
        return 1;
      }
      case Esc:
      case F10: return 0;
      default: break;
    }
  }
}

void copyList() {
  const int shownForm = forms::model().currentLayout;
  const std::vector<uint8_t> order = copyListOrder();
  std::vector<char> marks;
  if (!markCopies(order, marks)) return;
  // With several marks, the first in list order is opened and the others are ignored.
  for (size_t i = 0; i < order.size(); ++i)
    if (marks[i] == kMarked) {
      editCopy(order[i]);
      break;
    }
  forms::makeFormCurrent(shownForm);
}

namespace {
// Whether the copy or a copy it supports, up the chain, is marked.
bool removedWithMarks(int copy, const std::vector<bool>& marked) {
  const forms::Model& m = forms::model();
  // The step limit ends the walk even if the parent links form a circle. If 7 supports 5, 5
  // supports 3 and 3 is marked, the walk from 7 finds it at the third step.
  for (int step = 0; step < forms::kMaxCopies; ++step) {
    if (marked[size_t(copy)]) return true;
    const common::FormCopy& c = m.copies[copy];
    if (c.form == forms::kForm1040 || c.form == forms::kForm1040A) return false;
    const int parent = forms::nthCopy(c.parentForm, c.parentSequence);
    // A parent that is the copy itself or lies outside the table ends the chain as not marked.
    if (parent == copy || parent < 0 || parent > m.lastCopyIndex) return false;
    copy = parent;
  }
  return false;
}
}  // namespace

// `open` holds the copy indexes of the open editors, innermost last. After a deletion each valid
// entry is renumbered for the packed table, or set to -1 if its copy is gone.
void deleteForms(std::vector<int>& open) {
  const forms::Model& m = forms::model();
  const int shownForm = m.currentLayout;
  const std::vector<uint8_t> order = copyListOrder();
  std::vector<char> marks;
  if (!markCopies(order, marks)) {
    forms::makeFormCurrent(shownForm);
    return;
  }
  // Which copies go, decided before the table is packed: the marked ones and
  // every copy below them.
  std::vector<bool> marked(forms::kMaxCopies, false);
  // Turns marks kept by list position into marks kept by copy index, which the walk up the chain
  // needs.
  for (size_t i = 0; i < order.size(); ++i) marked[order[i]] = marks[i] == kMarked;
  std::vector<bool> removed(forms::kMaxCopies, false);
  for (int c = 1; c <= m.lastCopyIndex; ++c) removed[size_t(c)] = removedWithMarks(c, marked);

  // On false, `open` stays as it was and no recalculation is run.
  if (!forms::deleteMarkedForms(marks, order, [] { return ui::askYesNo(kDeleteQuestion) == 1; })) {
    forms::makeFormCurrent(shownForm);
    return;
  }
  // The deletion made other layouts current; the recalculation keeps the
  // form still on screen (an earned income credit worksheet the user is
  // looking at is not taken away). The innermost editor shows it.
  const int shown = open.empty() ? 0 : open.back();
  // `open` still holds the old numbers here, and so does `removed`; the renumbering has to wait
  // until after this test.
  if (shown >= 0 && shown < forms::kMaxCopies && !removed[size_t(shown)]) forms::makeFormCurrent(shownForm);
  calc::RecalculateReturn();
  for (int& copy : open) {
    if (copy < 0 || copy >= forms::kMaxCopies) continue;
    if (removed[size_t(copy)]) {
      copy = -1;
      continue;
    }
    // Each removed copy in front moves this one down by one: with 2 and 4 removed, copy 5 becomes
    // 3.
    int below = 0;
    for (int c = 1; c < copy; ++c) below += removed[size_t(c)];
    copy -= below;
  }
}

}  // namespace editor
