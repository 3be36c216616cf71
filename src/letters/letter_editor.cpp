/*
 * Edits letter text on a 15-line screen page whose fields are bound directly to the caller's
 * LetterText. LetterEditor repaints when needed, lets the installed line entry handle one line,
 * and then acts on the key that ended it. A definition uses one page and is written to its section
 * file with F2, whereas a return's letter has four pages and no save step, as its changes are
 * already in the caller's text.
 */
#include "letters/letter_editor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "forms/form_storage.h"
#include "forms/model.h"
#include "letters/letter_sections.h"
#include "ui/attributes.h"
#include "ui/fill_in_screen.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/key_wait.h"
#include "ui/screen.h"
#include "ui/screen_library.h"
#include "ui/yes_no.h"

namespace letters {
namespace {

using namespace platform::key;

constexpr int kTextPage = 9;
constexpr int kCodeWordPages[] = {10, 11};
constexpr int kPageLines = 15;
constexpr int kPages = kLetterLines / kPageLines;
constexpr int kTitleRow = 3;
constexpr int kNumberColumn = 5;
constexpr const char* kQuitQuestion = "OK to quit without saving changes?";

void clearWorkArea() {
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
}

// The key labels and paging follow the mode: only a definition shows the save key, only a return's
// letter allows paging.
void setContext(EditorMode mode) {
  ui::resetKeyContext();
  ui::KeyContext& k = ui::keyContext();
  k.labels[1] = ui::kLabelHelp;
  if (mode == EditorMode::Definition) k.labels[2] = ui::kLabelSaveLetter;
  k.labels[3] = ui::kLabelDeleteLine;
  k.labels[4] = ui::kLabelInsertLine;
  k.labels[5] = ui::kLabelCodes;
  ui::addExitKeys({Esc, F10});
  k.pagingAllowed = mode == EditorMode::Return;
}

int firstTextField() { return forms::catalogEntry(forms::kScreenForm).pageFirstField[kTextPage]; }

// The page's 15 fields edit lines page * 15 + 1 ... of the text.
void bindPage(LetterText& text, int page) {
  // Rebinding on each page change makes the same 15 fields edit another part of the text; nothing
  // has to be copied back.
  forms::FieldDescriptor* fields = forms::model().screenTables.fields;
  for (int i = 0; i < kPageLines; ++i)
    fields[firstTextField() + i].storage = reinterpret_cast<uint8_t*>(text.lines[page * kPageLines + i]);
}

void paint(const char* title, int page) {
  forms::selectFormStorage(forms::kScreenForm);
  clearWorkArea();
  ui::drawKeyBar();
  ui::paintPage(forms::kScreenForm, kTextPage, true);
  ui::AttributeKeeper keep;
  ui::setCurrentAttribute(ui::attributes().attrTitle);
  // Centres the title on 80 columns: one of 25 characters starts in column (80 - 25) / 2 + 1 = 28.
  ui::putText(kTitleRow, (80 - int(std::strlen(title))) / 2 + 1, title);
  ui::setCurrentAttribute(ui::attributes().attrText);
  const forms::FieldDescriptor* fields = forms::model().screenTables.fields;
  for (int i = 0; i < kPageLines; ++i) {
    char number[8];  // two digits; room for what the compiler cannot rule out
    // Numbers run on over the pages, so the second page starts with 16.
    std::snprintf(number, sizeof number, "%02d", (page * kPageLines + i + 1) % 100);
    ui::putText(fields[firstTextField() + i].row, kNumberColumn, number);
  }
}

}  // namespace

void showCodeWords() {
  for (int page : kCodeWordPages) {
    forms::selectFormStorage(forms::kScreenForm);
    ui::paintTexts(forms::kScreenForm, page);
    ui::readKey();
  }
}

void LetterEditor(const char* title, EditorMode mode, LetterText& text, char section) {
  const ui::LineEntry lineEntry = ui::installedLineEntry();
  if (!lineEntry) return;
  // Deleting and inserting in a definition shifts only its 15 lines, not the whole 60-line text.
  const int lines = mode == EditorMode::Definition ? kPageLines : kLetterLines;
  int page = 0, line = 0;  // line on the page, from 0
  // Starts as false, so leaving a definition without F2 asks even when nothing was typed.
  bool saved = false;
  // Definitions are not part of the return: editing them leaves the
  // return's saved state alone.
  const bool returnWasSaved = forms::model().returnSaved;
  for (bool repaint = true;;) {
    if (repaint) {
      setContext(mode);
      bindPage(text, page);
      paint(title, page);
      repaint = false;
    }
    // Kept for comparison after the entry: any typed change makes an earlier save out of date.
    const LetterText before = text;
    const platform::KeyCode result = lineEntry(firstTextField() + line);
    if (std::memcmp(&before, &text, sizeof text) != 0) saved = false;
    const int at = page * kPageLines + line + 1;
    // The sign of the returned key is ignored; only its code selects the action.
    switch (std::abs(result)) {
      case Tab:
      case Enter:
      case Down: line = (line + 1) % kPageLines; break;
      case ShiftTab:
      case Up: line = (line + kPageLines - 1) % kPageLines; break;
      case Home: line = 0; break;
      case End: line = kPageLines - 1; break;
      case PgDn:
      case PgUp:
        if (mode == EditorMode::Return) {
          // Paging wraps in the same way: PgUp on page 0 gives (0 + 3) % 4 = 3.
          page = (page + (std::abs(result) == PgDn ? 1 : kPages - 1)) % kPages;
          line = 0;
          repaint = true;
        }
        break;
      case F1:
        ui::showKeyHelp();
        repaint = true;
        break;
      case F2:
        // A section that could not be written is not saved: Esc still asks.
        if (mode == EditorMode::Definition) saved = WriteSection(section, text);
        break;
      case F3:
        text.deleteLine(at, lines);
        // Set here because the comparison above covers only what was typed in the line entry.
        saved = false;
        repaint = true;
        break;
      case F4:
        text.insertLine(at, lines);
        saved = false;
        repaint = true;
        break;
      case F5:
        showCodeWords();
        repaint = true;
        break;
      case Esc:
      case F10:
        if (mode == EditorMode::Return || saved || ui::askYesNo(kQuitQuestion)) {
          if (mode == EditorMode::Definition) forms::model().returnSaved = returnWasSaved;
          return;
        }
        // The user chose to stay, so the page is drawn again over the question.
        repaint = true;
        break;
      default: break;
    }
  }
}

}  // namespace letters
