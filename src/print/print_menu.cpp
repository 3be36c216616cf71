/*
 * Runs the print menu and the screens behind it as loops that paint a page, read a key and act on
 * it. Fill-in pages write through pointers bound into the shared screen field table, so edits land
 * in the settings record or a static buffer, while list choices are returned as characters and
 * stored by the caller. PrintMenu selects the print screen library and puts the main one back on
 * both ways out. The other screens select no library themselves and need the print library in
 * force when they are called.
 */
#include "print/print_menu.h"

#include <cstring>
#include <string>

#include "common/message_list.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "print/print_environment.h"
#include "print/printer_driver.h"
#include "print/printer_kinds.h"
#include "screen_fields.h"
#include "ui/attributes.h"
#include "ui/completion_key.h"
#include "ui/fill_in_screen.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/menu_selector.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"
#include "ui/yes_no.h"

namespace print {
namespace {

using namespace platform::key;
namespace fields = screens::screen2;

constexpr const char* kPrintLibrary = "SCREEN2.S91";
constexpr const char* kMainLibrary = "SCREEN1.S91";
constexpr int kPageFrame = fields::kFramePage;
constexpr int kPagePrintMenu = fields::kPrintMenuPage;
constexpr int kPageSetup = fields::kPrinterSetupPage;
constexpr int kPageKinds = fields::kPrinterKindsPage;
constexpr int kPagePorts = fields::kPrinterPortsPage;
constexpr int kPageSetupText = fields::kSetupStringPage;
constexpr int kPageOptions = fields::kPrintOptionsPage;
constexpr int kPageCodes = fields::kControlCodesPage;
constexpr int kMessageInvalidValue = messages::kMessageInvalidValue;
constexpr int kMessageHpCodes = messages::kMessageHpControlCodes;
constexpr int kShownSetupText = 20;
constexpr const char* kLetterQuestion = "Do you want to print Client Letter & Invoice?";
constexpr const char* kOrganizerQuestion = "Do you want to print 1992 Tax Organizers?";
constexpr const char* kResetCodesQuestion = "Shall I reset printer codes to default values?";
constexpr const char* kChangeCodesQuestion = "Are you sure you want to change control codes?";

bool isQuitKey(platform::KeyCode key) { return key == Esc || key == 'Q' || key == 'q' || key == F10; }

// Starts from a reset context so that labels and exit keys of the screen before do not linger. It
// also clears the completion key, so a screen that wants one must set it after this call.
void setContext(std::initializer_list<platform::KeyCode> exitKeys) {
  ui::resetKeyContext();
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::addExitKeys(exitKeys);
  ui::keyContext().pagingAllowed = false;
  ui::completionKey() = 0;
}

forms::FieldDescriptor& screenField(int index) { return forms::model().screenTables.fields[index]; }

// The field table keeps the bare address, so the storage has to outlive the page's use. Bind
// settings members or static buffers, not locals.
void bind(int index, void* storage) { screenField(index).storage = static_cast<uint8_t*>(storage); }

// The set-up text as its screen edits it (the first 20 characters).
char editedSetup[kShownSetupText + 1];

// A value the menu shows, written over its display field (a protected
// field of the page that only gives the place and width).
void showValue(int index, const std::string& text) {
  const forms::FieldDescriptor& f = screenField(index);
  // Cut or padded to exactly the field's width, so that a short value wipes what a longer one left
  // there: in a field of 10, "Laser" is written with five blanks after it.
  std::string shown = text.substr(0, f.width);
  shown.resize(f.width, ' ');
  ui::setCurrentAttribute(ui::attributes().attrBoxHighlight);
  ui::putText(f.row, f.column, shown.c_str());
}

const char* yesNo(char flag) { return flag == 'Y' ? " YES" : "  NO"; }

void clearWorkArea() {
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
}

void paintScreen(int page) {
  ui::drawKeyBar();
  forms::selectFormStorage(forms::kScreenForm);
  ui::paintTexts(forms::kScreenForm, kPageFrame);
  ui::paintPage(forms::kScreenForm, page, true);
}

// A menu page: its texts, then the values over its display fields.
void paintMenu(int page) {
  ui::drawKeyBar();
  forms::selectFormStorage(forms::kScreenForm);
  ui::paintTexts(forms::kScreenForm, kPageFrame);
  ui::paintTexts(forms::kScreenForm, page);
}

// Runs a bound fill-in page until one of the context's exit keys (F1 shows
// the help and goes on).
platform::KeyCode runFillIn(int page) {
  clearWorkArea();
  for (;;) {
    paintScreen(page);
    const platform::KeyCode key = ui::fillInScreen(forms::kScreenForm, page);
    // Every key but F1 ends the page. The callers ignore which one it was, so Esc and F10 count
    // alike and neither restores the values from before the edit.
    if (key != F1) return key;
    ui::showKeyHelp();
    clearWorkArea();
  }
}

void showMenuValues() {
  const PrintSettings& s = printSettings();
  showValue(fields::menuPrinter, printerKindName(s.printerKind));
  showValue(fields::menuStyle, std::string(printStyleText(s.printQuality)) + formsModeText(s.formsMode));
  showValue(fields::menuLetter, yesNo(s.clientLetter));
  showValue(fields::menuOrganizer, yesNo(s.taxOrganizers));
}

void showSetupValues() {
  const PrintSettings& s = printSettings();
  showValue(fields::setupPrinter, printerKindName(s.printerKind));
  showValue(fields::setupCodes, codeSourceText(s.printerKind, s.codeSource));
  showValue(fields::setupPort, portName(s.port));
  showValue(fields::setupString, std::string(s.setupText, kShownSetupText));
}

// A list of choices '1' .. last: the chosen key, or 0 when it was left.
char chooseFromList(int page, char last) {
  for (;;) {
    setContext({Esc, F10});
    paintMenu(page);
    ui::lastMenuItem() = 0;
    const platform::KeyCode key = ui::selectMenuItem(page, true);
    // With last '4' the keys '1' to '4' are accepted. The character itself is returned because the
    // settings store the choice in that form, and 0 cannot collide with one.
    if (key >= '1' && key <= last) return char(key);
    if (isQuitKey(key)) return 0;
    if (key == F1) {
      ui::showKeyHelp();
      continue;
    }
    ui::showMessage(kMessageInvalidValue);
  }
}

void choosePrinterKind() {
  PrintSettings& s = printSettings();
  const char kind = chooseFromList(kPageKinds, '6');
  if (!kind) return;
  s.printerKind = kind;
  // Only manually set codes raise the question. A no keeps 'M' under the new printer kind, and the
  // driver is loaded after the code source is settled, whichever the answer.
  if (s.codeSource == 'M' && ui::askYesNo(kResetCodesQuestion)) s.codeSource = 'D';
  LoadPrinterDriver(s);
}

void choosePort() {
  const char port = chooseFromList(kPagePorts, '4');
  if (port) printSettings().port = port;
}

}  // namespace

const char* printStyleText(char quality) {
  switch (quality) {
    case '1': return "Draft; ";
    case '2': return "Data Only; ";
    case '3': return "Laser; ";
    default: return "Graphic; ";
  }
}

const char* formsModeText(char formsMode) {
  switch (formsMode) {
    case '1': return "Substitute";
    case '2': return "Data Only";
    default: return "Laser";
  }
}

const char* codeSourceText(char kind, char codeSource) {
  // The kind is tested first, so an HP printer shows "N/A" even while the code source still says
  // 'M'.
  if (isHpPrinter(kind)) return "N/A";
  return codeSource == 'M' ? "Manually Set" : "Default Codes";
}

// Edits the manual table in place and asks only afterwards. Yes switches the source to 'M' and
// applies the table; no leaves the source alone and reloads the driver. If the source was 'D', the
// edited table is then overwritten by the refill the next time the editor opens.
void controlCodeEditor() {
  PrintSettings& s = printSettings();
  // Start-up empties the manual table; with the driver's codes in force
  // the editor starts from them, so that changing one code keeps the rest.
  if (s.codeSource == 'D') refillManualCodes(s);
  for (int r = 0; r < kManualCodeRows; ++r)
    for (int c = 0; c < kManualCodeColumns; ++c) {
      // Each column has its own function from row to field index, so the column picks the
      // function. The last branch takes whatever column is left after 3.
      const int index = (c == 0   ? fields::code0(r)
                         : c == 1 ? fields::code1(r)
                         : c == 2 ? fields::code2(r)
                         : c == 3 ? fields::code3(r)
                                  : fields::code4(r));
      bind(index, &s.manualCodes[r][c]);
    }
  setContext({Esc, F10});
  runFillIn(kPageCodes);
  if (ui::askYesNo(kChangeCodesQuestion)) {
    s.codeSource = 'M';
    ApplyManualCodes(s);
  } else {
    LoadPrinterDriver(s);
  }
}

void setupTextScreen() {
  PrintSettings& s = printSettings();
  // The page edits a zero-terminated copy of the first 20 characters, kept in a static buffer
  // because the field table holds its address.
  std::memcpy(editedSetup, s.setupText, kShownSetupText);
  editedSetup[kShownSetupText] = 0;
  bind(fields::setupText, editedSetup);
  setContext({Esc, F10});
  // Set after setContext, which clears it, and cleared again once the page is left so that Enter
  // does not act as completion key on later screens.
  ui::completionKey() = Enter;
  runFillIn(kPageSetupText);
  ui::completionKey() = 0;
  // The text beyond what the screen shows stays as it was.
  for (int i = 0; i < kShownSetupText; ++i) s.setupText[i] = editedSetup[i] ? editedSetup[i] : ' ';
}

void printOptionsScreen() {
  PrintSettings& s = printSettings();
  bind(fields::printQuality, &s.printQuality);
  bind(fields::formsMode, &s.formsMode);
  bind(fields::underlineCodes, &s.underlineCodes);
  bind(fields::copies, &s.copies);
  bind(fields::copiesGrouped, &s.copiesGrouped);
  bind(fields::printToFile, &s.printToFile);
  bind(fields::pauseEachPage, &s.pauseEachPage);
  bind(fields::horizontalOffset, s.horizontalOffsetText);
  bind(fields::verticalOffset, s.verticalOffsetText);
  bind(fields::laserDataFile, &s.laserDataFile);
  bind(fields::pdfOutput, &s.pdfOutput);
  bind(fields::pdfFile, s.pdfFile);
  setContext({Esc, F2, F10});
  runFillIn(kPageOptions);
  // The page binds only the offset texts, so the numbers would keep their old values without this
  // step. A text "-5" gives -5 and an emptied one 0.
  s.horizontalOffset = offsetValue(s.horizontalOffsetText);
  s.verticalOffset = offsetValue(s.verticalOffsetText);
}

void printerSetupScreen() {
  for (;;) {
    // Context, work area and page are set up again on each pass, because the screens opened from
    // here set a context and paint a page of their own.
    setContext({Esc, F10});
    clearWorkArea();
    paintMenu(kPageSetup);
    showSetupValues();
    ui::lastMenuItem() = 0;
    const platform::KeyCode key = ui::selectMenuItem(kPageSetup, true);
    switch (key) {
      case '1': choosePrinterKind(); break;
      case '2':
        // The code editor is not opened for HP kinds; the user gets a message and stays on this
        // screen.
        if (isHpPrinter(printSettings().printerKind)) ui::showMessage(kMessageHpCodes);
        else controlCodeEditor();
        break;
      case '3': choosePort(); break;
      case '4': setupTextScreen(); break;
      case F1: ui::showKeyHelp(); break;
      default:
        if (isQuitKey(key)) return;
        ui::showMessage(kMessageInvalidValue);
        break;
    }
  }
}

int PrintMenu() {
  if (!ui::selectScreenLibrary(kPrintLibrary)) {
    // The main library is selected even when the print library cannot be, so the caller gets its
    // screens back on this path too.
    ui::selectScreenLibrary(kMainLibrary);
    return kPrintCancelled;
  }
  PrintSettings& s = printSettings();
  int result = kPrintCancelled;
  int lastItem = 0;  // the first choice each time the menu opens
  for (bool open = true; open;) {
    setContext({Esc, F10});
    clearWorkArea();
    paintMenu(kPagePrintMenu);
    showMenuValues();
    ui::lastMenuItem() = lastItem;
    const platform::KeyCode key = ui::selectMenuItem(kPagePrintMenu, true);
    // Remembered here because the printer set-up screen and its lists set the shared last item to
    // 0. Putting it back before the next selection reopens the menu on the choice last used.
    lastItem = ui::lastMenuItem();
    switch (key) {
      case '1': printerSetupScreen(); break;
      case '2': printOptionsScreen(); break;
      // The answer goes straight into the settings, so it stays even when the menu is then left
      // with Esc.
      case '3': s.clientLetter = ui::askYesNo(kLetterQuestion) ? 'Y' : 'N'; break;
      case '4': s.taxOrganizers = ui::askYesNo(kOrganizerQuestion) ? 'Y' : 'N'; break;
      case '5':
      case '6':
      case '7':
        // Keys '5', '6', '7' become selections '1', '2', '3'. The print run takes '2' as marking
        // copies on the forms list, '3' as no form copies and '1' as all of them.
        s.formSelection = char('1' + (key - '5'));
        result = kStartPrinting;
        open = false;
        break;
      case F1: ui::showKeyHelp(); break;
      default:
        if (isQuitKey(key)) {
          // A break here leaves only the switch; the flag is what ends the loop.
          open = false;
          break;
        }
        ui::showMessage(kMessageInvalidValue);
        break;
    }
  }
  clearWorkArea();
  ui::selectScreenLibrary(kMainLibrary);
  return result;
}

}  // namespace print
