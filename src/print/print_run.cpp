/*
 * Prints whole returns, either the one in memory or each one marked in the directory list. Both
 * ways go through the print menu and the printer check, build the set-up string, call PrintReturn
 * and hand its result to finishOutput. PrintReturn settles which copies are chosen, opens the
 * output, walks the print order once per pass and then runs the letter and organizer parts. The
 * copy marks are shared state: the selection is set once per run, the printed marks are blanked at
 * the start of each pass.
 */
#include "print/print_run.h"

#include <optional>
#include <string>

#include "calc/recalculation.h"
#include "common/message_list.h"
#include "forms/copies.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "platform/keyboard.h"
#include "platform/printer_ports.h"
#include "print/heading_names.h"
#include "print/pdf_file_name.h"
#include "print/print_engine.h"
#include "print/print_environment.h"
#include "print/print_menu.h"
#include "print/print_output.h"
#include "print/printer_setup_string.h"
#include "print/statements.h"
#include "returns/directory_list.h"
#include "returns/directory_settings.h"
#include "returns/return_directory.h"
#include "returns/return_loader.h"
#include "returns/return_path.h"
#include "ui/attributes.h"
#include "ui/key_wait.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/status_line_aside.h"

namespace print {

// Form numbers in the order they print. printPass walks the list up to kEndOfOrder, so that entry
// must stay last; entries above kFirstSpecialEntry, other than kStatementsHere, are passed over.
const uint8_t kPrintOrderList[] = {4,  37, 38, 39, 40, 1,  2,  3,  5,  6,  8,  7,  9,  10,  11,  13, 14, 201, 16, 18,
                                   19, 21, 22, 25, 26, 12, 54, 28, 202, 29, 34, 27, 35, 58, 17,  33, 203, 15, 204, 31,
                                   20, 205, 23, 61, 24, 59, 53, 30, 32, 52, 60, 254, 56, 57, 47, 55, 36, 255};

namespace {

constexpr uint8_t kNotReadyBits = platform::printer::kStatusTimeOut | platform::printer::kStatusIoError |
                                  platform::printer::kStatusOutOfPaper | platform::printer::kStatusAcknowledge;
constexpr int kMessageNotReady = messages::kMessagePrinterNotReady;
constexpr int kMessageBadPath = messages::kMessageBadPath;
constexpr int kMessageInvalidFilename = messages::kMessageInvalidFilename;
constexpr int kFirstSpecialEntry = 200;
constexpr char kSelected = '+';
constexpr char kPrinted = 'Y';
constexpr const char* kUnsavedName = "TAX     ";
constexpr int kNameWidth = 8;

// The settings a run from the main menu changes for its own duration.
struct SavedSettings {
  char formSelection, printQuality, formsMode, underlineCodes, printToFile;
  int horizontalOffset, verticalOffset;
};

SavedSettings saveSettings(const PrintSettings& s) {
  return {s.formSelection, s.printQuality, s.formsMode, s.underlineCodes, s.printToFile, s.horizontalOffset,
          s.verticalOffset};
}

void restoreSettings(const SavedSettings& v, PrintSettings& s) {
  s.formSelection = v.formSelection;
  s.printQuality = v.printQuality;
  s.formsMode = v.formsMode;
  s.underlineCodes = v.underlineCodes;
  s.printToFile = v.printToFile;
  s.horizontalOffset = v.horizontalOffset;
  s.verticalOffset = v.verticalOffset;
}

// Return names are padded to eight characters, and the blanks must not get into file names: "TAX
// " becomes "TAX".
std::string withoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out.push_back(c);
  return out;
}

// The copies to print: all, none, or those the user marks on the forms
// list. False when the user left the list.
bool chooseCopies(char selection) {
  // One mark per copy index: a last index of 4 gives five marks, 0 to 4.
  const int copies = forms::model().lastCopyIndex + 1;
  CopyMarks& marks = copyMarks();
  marks.selected.assign(size_t(copies), selection == '3' ? ' ' : kSelected);
  if (selection != '2') return true;
  marks.selected.assign(size_t(copies), ' ');
  // With no forms list bound the marks stay blank and the run goes on without form copies.
  if (!printEnvironment().markCopiesToPrint) return true;
  if (!printEnvironment().markCopiesToPrint(marks.selected)) return false;
  // The list works on the vector itself, so its length is brought back to one mark per copy; added
  // places count as not chosen.
  marks.selected.resize(size_t(copies), ' ');
  return true;
}

bool openOutput() {
  // Print to file is tested first, so no PDF is opened beside it. SendByte prefers an open PDF and
  // would otherwise leave the file empty.
  if (printSettings().printToFile != 'Y') {
    if (!pdfRequested()) return true;
    const std::string name = withoutBlanks(currentReturnName());
    std::string pdf = returns::returnFilePath(returns::dataDirectory(), name, ".PDF");
    if (printSettings().pdfOutput == 'Y') {
      // The name typed on the print options screen: written only where it
      // is a DOS path.
      const std::optional<std::string> chosen = pdfFilePath(printSettings().pdfFile, returns::dataDirectory(), name);
      if (!chosen) {
        ui::showMessage(kMessageInvalidFilename);
        return false;
      }
      pdf = *chosen;
    }
    if (openPdfOutput(pdf)) return true;
    ui::showMessage(kMessageBadPath);
    return false;
  }
  const std::string path = returns::returnFilePath(returns::dataDirectory(), withoutBlanks(currentReturnName()), ".LDT");
  if (openOutputFile(path)) return true;
  ui::showMessage(kMessageBadPath);
  return false;
}

void finishOutput(int result) {
  // An escaped run drops its PDF, while an output file is closed with what it holds. This is also
  // reached when PrintReturn gave up before opening anything; closeOutputFile then finds no handle
  // and does nothing.
  if (pdfOutputOpen() && result == kPrintEscaped) {
    abandonPdfOutput();
  } else if (pdfOutputOpen()) {
    if (closePdfOutput()) ui::showNotice("Printed to " + pdfOutputPath());
    else ui::showMessage(kMessageBadPath);
  } else if (printSettings().printToFile == 'Y') closeOutputFile();
  else flushOutput();
}

// One form copy, `times` in a row.
int printCopy(int copy, int form, int times) {
  for (int t = 0; t < times; ++t) {
    printRun().underline = false;
    // Underline and styles are set before every repeat, so that what one printing leaves behind
    // does not carry into the next.
    setStyles(styleOfForm(form));
    if (PrintFormCopy(copy) == kPrintEscaped) return kPrintEscaped;
  }
  // Marked only after all repeats are done; a copy abandoned with Esc stays unmarked.
  copyMarks().printed[size_t(copy)] = kPrinted;
  return kPrintDone;
}

int printPass(int perPlace) {
  const forms::Model& m = forms::model();
  // Blanked for each pass, so that a second ungrouped set prints every chosen copy again. Within a
  // pass the mark keeps a copy from printing twice.
  copyMarks().printed.assign(size_t(m.lastCopyIndex) + 1, ' ');
  buildReturnHeadingNames();
  clearWorksheetOverflow();
  for (const uint8_t* entry = kPrintOrderList; *entry != kEndOfOrder; ++entry) {
    const int form = *entry;
    // Tested before the special entries are skipped, as that test would pass over a statements
    // mark above 200.
    if (form == kStatementsHere) {
      for (int t = 0; t < perPlace; ++t) PrintStatements();
      continue;
    }
    if (form > kFirstSpecialEntry) continue;
    const int count = forms::catalogEntry(form).copiesInUse;
    for (int k = 1; k <= count; ++k) {
      const int copy = forms::nthCopy(form, k);
      // The index is checked against the model before it is used on the printed marks;
      // copySelected checks its own range.
      if (copy < 0 || copy > m.lastCopyIndex || !copySelected(copy) || copyMarks().printed[size_t(copy)] != ' ') continue;
      if (printCopy(copy, form, perPlace) == kPrintEscaped) return kPrintEscaped;
    }
  }
  return kPrintDone;
}

void clearWorkArea() {
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
}

}  // namespace

PrintParts& printParts() {
  static PrintParts parts;
  return parts;
}

CopyMarks& copyMarks() {
  static CopyMarks marks;
  return marks;
}

int runCopies() {
  const PrintSettings& s = printSettings();
  if (s.laserDataFile == 'Y') return 1;
  // Anything but a digit 2 to 9 left in the copies field prints one copy.
  return s.copies > '1' && s.copies <= '9' ? s.copies - '0' : 1;
}

bool copySelected(int copy) {
  const CopyMarks& m = copyMarks();
  // An index outside the marks counts as not chosen, so before the first chooseCopies no copy is
  // selected.
  return copy >= 0 && size_t(copy) < m.selected.size() && m.selected[size_t(copy)] == kSelected;
}

bool printerReady() {
  const PrintSettings& s = printSettings();
  // The port is not asked when one of these settings sends the output to a file.
  if (s.printToFile == 'Y' || s.laserDataFile == 'Y' || s.pdfOutput == 'Y') return true;
  if (!(printerPortStatus() & kNotReadyBits)) return true;
  ui::showMessage(kMessageNotReady);
  // Any key but Esc goes on with the run; the status is not read a second time.
  return ui::readKey() != platform::key::Esc;
}

int PrintReturn() {
  PrintSettings& s = printSettings();
  const int copies = runCopies();
  // A data-file run overrides the settings record itself. This has to come before openOutput,
  // which reads printToFile to choose the output, and before the styles of the forms are worked
  // out.
  if (s.laserDataFile == 'Y') {
    s.printToFile = 'Y';
    s.printQuality = kDataOnly;
    s.formsMode = kDataOnly;
    s.underlineCodes = 'N';
  }
  printRun().laserDataFile = s.laserDataFile == 'Y';
  // Anything but 'N' counts as grouped. For three copies, grouped makes one pass with each form
  // three times in a row; ungrouped makes three passes with each form once.
  const bool grouped = s.copiesGrouped != 'N';
  const int passes = grouped ? 1 : copies;
  const int perPlace = grouped ? copies : 1;

  ui::clearMessageLine();
  if (!chooseCopies(s.formSelection)) return kPrintEscaped;
  if (!openOutput()) return kPrintEscaped;
  for (int pass = 0; pass < passes; ++pass)
    if (printPass(perPlace) == kPrintEscaped) return kPrintEscaped;
  // Each part prints its own copies after the last set.
  if (s.clientLetter == 'Y' && printParts().letterAndInvoice) printParts().letterAndInvoice();
  if (s.taxOrganizers == 'Y' && printParts().organizer) printParts().organizer();
  return kPrintDone;
}

int PrintCurrentReturn() {
  const ui::StatusLineAside statusLine;
  if (PrintMenu() != kStartPrinting) return 0;
  if (!printerReady()) return 0;
  // A blank name would leave the output file without a base name; with this one a data file is
  // called TAX.LDT.
  if (currentReturnName() == std::string(kNameWidth, ' ')) currentReturnName() = kUnsavedName;
  printerSetupString() = BuildPrinterSetupString(printSettings().setupText);
  finishOutput(PrintReturn());
  // Tells that a run was started, not that it reached its end: an escaped run gives 1 too.
  return 1;
}

int PrintReturns() {
  clearWorkArea();
  const int picked = returns::pickReturns(returns::dataDirectory(), ".R91", 'P');
  if (picked != returns::kPicked) return picked;
  const returns::DirectoryList& list = returns::directoryList();
  const char* marks = returns::markBuffer();
  bool anyMarked = false;
  for (int i = 0; i < list.count; ++i) anyMarked = anyMarked || marks[i] != ' ';
  if (!anyMarked) return returns::kPicked;
  if (PrintMenu() != kStartPrinting) return returns::kPicked;
  if (!printerReady()) return returns::kPicked;

  PrintSettings& s = printSettings();
  // Saved after the menu, so the choices made there last and only what the runs change is undone
  // at the end.
  const SavedSettings saved = saveSettings(s);
  // A copy of the marks, so the loop does not depend on the shared buffer while returns are loaded
  // and printed.
  const std::vector<char> chosen(marks, marks + list.count);
  int result = kPrintDone;
  // Esc during one return ends the whole batch; the marked returns after it are not printed.
  for (int i = 0; i < list.count && result != kPrintEscaped; ++i) {
    if (chosen[size_t(i)] == ' ') continue;
    printerSetupString() = BuildPrinterSetupString(s.setupText);
    std::string name = list.entries[i].name;
    // Padded to the fixed width of eight: "SMITH" gets three blanks.
    currentReturnName() = name + std::string(name.size() < kNameWidth ? kNameWidth - name.size() : 0, ' ');
    // The work file is reset and the old return cleared before loading, so nothing of the return
    // before is mixed in. When the reset fails, this return is skipped.
    if (!forms::resetWorkFile('3')) continue;
    returns::clearReturn();
    returns::LoadedReturn loaded;
    // A return that does not load is reported by the loader and skipped.
    if (!returns::loadReturnFile(returns::returnFilePath(returns::dataDirectory(), name, ".R91"), loaded)) continue;
    // The return stays in memory after the run, as the return menu's load leaves it.
    currentReturnDescription() = loaded.description;
    forms::model().returnSaved = !loaded.needsRecalculation;
    // Recalculated before printing, so the forms do not show outdated figures; the return then
    // counts as not saved.
    if (loaded.needsRecalculation) calc::RecalculateReturn();
    result = PrintReturn();
    // Finished once per return, so each one gets a file or PDF of its own under its own name.
    finishOutput(result);
  }
  restoreSettings(saved, s);
  return returns::kPicked;
}

}  // namespace print
