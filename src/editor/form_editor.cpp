#include "common/message_list.h"
#include "screen_fields.h"
#include "editor/form_editor.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/recalculation.h"
#include "calc/tax_status.h"
#include "editor/calculator.h"
#include "editor/calculator_transfer.h"
#include "editor/copy_list.h"
#include "editor/copy_picker.h"
#include "editor/editor_commands.h"
#include "editor/editor_keys.h"
#include "editor/editor_menu.h"
#include "editor/form_entry.h"
#include "editor/forms_list.h"
#include "editor/line_check.h"
#include "editor/line_entry.h"
#include "editor/override_switch.h"
#include "editor/page_counter.h"
#include "editor/summary_screen.h"
#include "form_fields.h"
#include "forms/add_copies.h"
#include "forms/binding.h"
#include "forms/copies.h"
#include "forms/copy_description.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"
#include "platform/video.h"
#include "ui/attributes.h"
#include "ui/clock_display.h"
#include "ui/field_display.h"
#include "ui/key_bar.h"
#include "ui/key_class.h"
#include "ui/key_wait.h"
#include "ui/line_navigation.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"
#include "ui/yes_no.h"

namespace editor {
namespace {

using namespace platform::key;
using A = EditorAction;

constexpr int kFirstWorksheetView = forms::ws8582a::kFormNumber;
constexpr int kLastWorksheetView = forms::ws8582c::kFormNumber;
constexpr int kLineWorksheet = forms::lineWs::kFormNumber;
constexpr const char* kQuitQuestion = "OK to quit without saving tax return?";

bool isMainForm(int form) { return form == forms::kForm1040 || form == forms::kForm1040A; }

constexpr int kMessageRow = 24;
constexpr int kMessageAreaEnd = 53;

void clearScreen(bool keepMessage = false) {
  ui::setCurrentAttribute(ui::attributes().attrClear);
  if (!keepMessage) {
    ui::clearArea(1, 1, 25, 80);
    return;
  }
  ui::clearArea(1, 1, kMessageRow - 1, 80);
  ui::clearArea(kMessageRow, kMessageAreaEnd + 1, 25, 80);
}

// While an editor runs, row 24 shows the tax status whenever no message is
// on it; the one before comes back when the editor ends.
class StatusLineOwner {
 public:
  StatusLineOwner() : before_(ui::statusLineDrawer()) { ui::statusLineDrawer() = calc::ShowTaxStatus; }
  ~StatusLineOwner() { ui::statusLineDrawer() = before_; }
  StatusLineOwner(const StatusLineOwner&) = delete;
  StatusLineOwner& operator=(const StatusLineOwner&) = delete;

 private:
  ui::StatusLineDrawer before_;
};

struct Editor;

// The editors open at once, the innermost last: deleting forms from one of
// them moves every editor's copy along, so that an outer editor shows its
// own copy again and never the copy that took its place.
std::vector<Editor*>& openEditors() {
  static std::vector<Editor*> editors;
  return editors;
}

// The state of one nested editor.
struct Editor {
  int copy = 0;
  int form = 0;
  int sequence = 0;
  int page = 1;
  int line = -1;
  bool repaint = true;
  bool withTexts = true;
  bool gone = false;   // its copy was deleted

  Editor() { openEditors().push_back(this); }
  ~Editor() { openEditors().pop_back(); }
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // The copy index again after copies moved: found by form and sequence;
  // false when the copy is gone.
  bool findCopy() {
    if (gone) return false;
    const forms::Model& m = forms::model();
    const auto names = [&](int c) {
      return c >= 0 && c <= m.lastCopyIndex && m.copies[c].form == form && m.copies[c].sequence == sequence;
    };
    if (names(copy)) return true;
    if (isMainForm(form)) {
      copy = 0;
      return m.copies[0].form == form;
    }
    if (sequence > m.catalog[form].copiesInUse) return false;
    copy = forms::nthCopy(form, sequence);
    return names(copy);
  }

  // The copy's layout and values current again; false when the copy is
  // gone or the work file cannot give its values back.
  bool reload() {
    if (!findCopy()) return false;
    if (!forms::makeFormCurrent(form)) return false;
    forms::selectFormStorage(form);
    return forms::activateCopy(form, copy) == 1;
  }

  bool paint() {
    calc::RecalculateChain(copy);
    if (!reload()) return false;
    // A message shown just before the repaint stays until the next key; the
    // tax status line comes back when it goes.
    const bool keepMessage = ui::messageShown();
    if (withTexts) clearScreen(keepMessage);
    setEditorContext();
    ui::drawKeyBar();
    forms::selectFormStorage(forms::kScreenForm);
    ui::paintTexts(forms::kScreenForm, screens::screen1::kFramePage);
    ui::forgetShownTime();
    forms::selectFormStorage(form);
    ui::paintPage(form, page, withTexts);
    const forms::FormCatalogEntry& entry = forms::catalogEntry(form);
    drawFormTitle(entry.title);
    drawPageCounter(page, entry.lastPage);
    // Insert mode outlives the repaint; so does what row 24 says of it.
    showInsertMode();
    if (!keepMessage) calc::ShowTaxStatus();
    withTexts = true;
    repaint = false;
    return true;
  }

  void goToPage(int p) {
    page = p;
    line = ui::firstLine(form, page);
    repaint = true;
  }

  // The itemised statement's total of its 45 amounts, shown in place of its
  // total line.
  void showStatementTotal() {
    if (form != kLineWorksheet) return;
    namespace lineWs = forms::lineWs;
    const lineWs::Values sheet;
    calc::Amount sum = 0;
    static_assert(lineWs::amount2Rows == lineWs::amount1Rows && lineWs::amount3Rows == lineWs::amount1Rows);
    for (int r = 0; r < lineWs::amount1Rows; ++r)
      sum += sheet.amount(lineWs::amount1(r)) + sheet.amount(lineWs::amount2(r)) + sheet.amount(lineWs::amount3(r));
    const forms::FieldDescriptor& total = forms::selection().tables->fields[lineWs::total.index];
    ui::AttributeKeeper keep;
    ui::setCurrentAttribute(ui::attributes().attrValue);
    ui::putText(total.row, total.column, calc::FormatAmount(sum, total.width, 2).c_str());
  }

  void refreshOwnDescription() {
    calc::RecalculateChain(copy);
    if (reload()) forms::refreshDescription(form, copy);
  }

  // Esc or F10: true when the editor ends.
  bool leave() {
    refreshOwnDescription();
    if (!isMainForm(form) || forms::model().returnSaved) return true;
    if (ui::askYesNo(kQuitQuestion)) {
      ui::clearStatusLine();
      return true;
    }
    repaint = true;
    return false;
  }

  // F6: the supporting form of the current line.
  void support() {
    if (line < 0) {
      platform::beep();
      return;
    }
    refreshOwnDescription();
    const int supporting = supportLine(copy, line);
    if (supporting == forms::kCopyRefused) return;
    if (supporting >= 1) editCopy(supporting);
    repaint = true;
  }

  void save() {
    calc::RecalculateChain(copy);
    // Leaving the Save screen without saving changes nothing in the return.
    if (editorCommands().saveReturn) {
      if (editorCommands().saveReturn() == 1) forms::model().returnSaved = true;
    }
    else platform::beep();
    repaint = true;
  }

  // F7: the return printed; the form is shown again afterwards.
  void print() {
    calc::RecalculateChain(copy);
    if (editorCommands().printReturn) editorCommands().printReturn();
    else platform::beep();
    repaint = true;
  }

  // '+': the calculator over the page; Save R puts its result into the line.
  void calculator() {
    const CalculatorOutcome outcome = runCalculator();
    if (outcome.transfer && line >= 0) {
      forms::selectFormStorage(form);
      // A line its supporting form fills takes no result, as it takes no typing.
      const uint8_t* links = forms::selection().lineLinks;
      const uint8_t link = links ? links[line] : 0;
      if (filledBySupportingForm(link))
        ui::showMessage(messages::kMessageSupportingFormPresent);
      else
        transferCalculatorResult(forms::selection().tables->fields[line], outcome.amount);
    }
    repaint = true;
  }

  void runCommand(void (*command)()) {
    if (!command) {
      platform::beep();
      return;
    }
    command();
    repaint = true;
  }

  // The key whose action line entry or the menu asked for; false when the
  // editor ends with its copy gone.
  enum class Outcome { Stay, Leave, Gone };
  Outcome act(platform::KeyCode key) {
    // Forms added or deleted, and lines overridden or given back to the
    // calculation, change the return as typed values do.
    const int copiesBefore = forms::model().lastCopyIndex;
    const Outcome outcome = actOn(key);
    if (forms::model().lastCopyIndex != copiesBefore) forms::model().returnSaved = false;
    return outcome;
  }

  // Alt-D: every open editor follows its copy to its new index and number.
  static void deleteOpenForms() {
    std::vector<int> open;
    for (const Editor* e : openEditors()) open.push_back(e->copy);
    deleteForms(open);
    const forms::Model& m = forms::model();
    for (size_t i = 0; i < open.size(); ++i) {
      Editor& e = *openEditors()[i];
      if (open[i] < 0) {
        e.gone = true;
        continue;
      }
      e.copy = open[i];
      e.sequence = m.copies[e.copy].sequence;
    }
  }

  void switchOverride() {
    const uint8_t* links = forms::selection().lineLinks;
    const uint8_t before = links && line >= 0 ? links[line] : 0;
    toggleOverride(line);
    if (links && line >= 0 && links[line] != before) forms::model().returnSaved = false;
    repaint = true;
    withTexts = false;
  }

  Outcome actOn(platform::KeyCode key) {
    switch (editorAction(key)) {
      case A::NextLine: line = ui::nextLine(form, page, line); break;
      case A::PreviousLine: line = ui::previousLine(form, page, line); break;
      case A::LineBelow: line = ui::lineBelow(form, page, line); break;
      case A::FirstLine: line = ui::firstLine(form, page); break;
      case A::LastLine: line = ui::lastLine(form, page); break;
      case A::PreviousPage: goToPage(ui::previousPage(form, page)); break;
      case A::NextPage: goToPage(ui::nextPage(form, page)); break;
      case A::GoToPage: {
        const int last = forms::catalogEntry(form).lastPage;
        const int p = pageOfAltKey(key < 0 ? -key : key);
        goToPage(p > last ? last : p);
        break;
      }
      case A::Help:
        ui::showKeyHelp();
        repaint = true;
        break;
      case A::Save: save(); break;
      case A::Recalculate:
        repaint = true;
        withTexts = false;
        break;
      case A::Menu: {
        const platform::KeyCode chosen = editorMenu();
        repaint = true;
        if (chosen) return actOn(chosen);
        break;
      }
      case A::Support: support(); break;
      case A::FormsList:
        calc::RecalculateChain(copy);
        formsList();
        repaint = true;
        break;
      case A::Override: switchOverride(); break;
      case A::Leave: return leave() ? Outcome::Leave : Outcome::Stay;
      case A::CopyList:
        copyList();
        repaint = true;
        break;
      case A::DeleteForms:
        repaint = true;
        deleteOpenForms();
        if (gone) return Outcome::Gone;
        break;
      case A::FileUtilities: runCommand(editorCommands().fileUtilities); break;
      case A::Setup: runCommand(editorCommands().setupMenu); break;
      case A::Calculator: calculator(); break;
      case A::Summary:
        // The totals of what was typed up to this key.
        calc::RecalculateChain(copy);
        summaryScreen();
        repaint = true;
        break;
      case A::Print: print(); break;
      case A::Letters:
        // The letter shows the figures of what was typed up to this key.
        calc::RecalculateChain(copy);
        runCommand(editorCommands().lettersMenu);
        break;
      case A::Bell: platform::beep(); break;
    }
    return Outcome::Stay;
  }

  // A key when the page has no line to edit.
  static platform::KeyCode keyWithoutLine() {
    const platform::KeyCode key = ui::readKey();
    return ui::classifyKey(key, -1) == ui::kKeyExit ? -key : key;
  }
};

}  // namespace

int editCopy(int copy) {
  forms::Model& m = forms::model();
  if (copy < 0 || copy > m.lastCopyIndex) return 0;
  const StatusLineOwner statusLine;
  Editor e;
  e.copy = copy;
  e.form = m.copies[copy].form;
  e.sequence = m.copies[copy].sequence;
  clearScreen();
  if (!forms::makeFormCurrent(e.form)) return 0;
  forms::selectFormStorage(e.form);
  if (m.catalog[e.form].activeCopy == 0 && !isMainForm(e.form)) forms::clearFormValues(e.form);
  // A copy whose values the work file cannot give back is not shown with
  // another copy's values in its place (message 19 has been shown).
  if (!forms::activateCopy(e.form, copy)) return 0;
  if (e.form >= kFirstWorksheetView && e.form <= kLastWorksheetView) forms::bindForm(e.form);
  else prepareFormEntry(e.form, copy);
  e.goToPage(1);

  for (;;) {
    if (e.line >= 0 && ui::pageOfLine(e.form, e.line) != e.page) {
      e.page = ui::pageOfLine(e.form, e.line);
      e.repaint = true;
    }
    if (e.repaint && !e.paint()) return 0;
    const platform::KeyCode key = e.line >= 0 ? lineEntry(e.line) : Editor::keyWithoutLine();
    if (e.line >= 0 && key != -F1) {
      const bool accepted = checkLine(e.form, e.line);
      // The check may complete the line (and the spouse items of the filing
      // status): the page shows what its lines now hold.
      ui::paintFields(e.form, e.page);
      if (!accepted) continue;
    }
    e.showStatementTotal();
    switch (e.act(key)) {
      case Editor::Outcome::Stay: break;
      case Editor::Outcome::Leave: return 1;
      case Editor::Outcome::Gone: return 0;
    }
  }
}

}  // namespace editor
