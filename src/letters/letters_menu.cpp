/*
 * Runs the letter menus as nested loops: each shows a page, acts on the key that comes back and
 * returns to its caller on a quit key. The set-up screens tie the page's fields to memory, let the
 * user fill them in and then tidy or copy back the values. Section texts go through a LetterText
 * that is read from file and handed to the editor. The screens need the letter library that
 * LettersMenu selects, so it must be current before the other menus open.
 */
#include "letters/letters_menu.h"

#include <cstring>
#include <string>

#include "common/little_endian.h"
#include "common/message_list.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "letters/letter_editor.h"
#include "letters/letter_sections.h"
#include "letters/letter_settings.h"
#include "letters/letters_menu_page.h"
#include "screen_fields.h"
#include "ui/completion_key.h"
#include "ui/fill_in_screen.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/key_wait.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"
#include "ui/status_line_aside.h"

namespace letters {
namespace {

using namespace platform::key;
namespace screen = screens::proscrn;

constexpr const char* kLetterLibrary = "PROSCRN.S91";
constexpr int kStateReturnsPage = 1;
constexpr int kLettersMenuPage = 3;
constexpr int kSetupMenuPage = 4;
constexpr int kSectionsMenuPage = 5;
constexpr int kFeePage = 12;
constexpr int kFeeForms = 61;  // forms 1 to 61 have a fee field

forms::FieldDescriptor& screenField(int index) { return forms::model().screenTables.fields[index]; }

// A fill-in screen left with Esc, F2 or F10; any other key shows the help.
void runFillIn(int page) {
  ui::resetKeyContext();
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::addExitKeys({Esc, F2});
  ui::completionKey() = 0;
  forms::selectFormStorage(forms::kScreenForm);
  for (;;) {
    // The page is painted afresh on each pass, so it is back after the help.
    clearLettersWorkArea();
    ui::drawKeyBar();
    ui::paintPage(forms::kScreenForm, page, true);
    const platform::KeyCode key = ui::fillInScreen(forms::kScreenForm, page);
    if (key == Esc || key == F2 || key == F10) return;
    ui::showKeyHelp();
  }
}

void editStateReturns() {
  LetterSetup* setup = letterSettings().setup;
  if (!setup) return;
  // The fields point straight into the set-up record, so no copying back is needed here. The fees
  // below take the other way, through a local array.
  screenField(screen::letterState1Name).storage = reinterpret_cast<uint8_t*>(setup->state1Name);
  screenField(screen::letterState1Dir).storage = reinterpret_cast<uint8_t*>(setup->state1Directory);
  screenField(screen::letterState2Name).storage = reinterpret_cast<uint8_t*>(setup->state2Name);
  screenField(screen::letterState2Dir).storage = reinterpret_cast<uint8_t*>(setup->state2Directory);
  runFillIn(kStateReturnsPage);
  // State codes are matched in upper case.
  for (char* code : {setup->state1Name, setup->state2Name})
    for (int i = 0; i < 2; ++i)
      if (code[i] >= 'a' && code[i] <= 'z') code[i] = char(code[i] - 'a' + 'A');
}

// The fees as the amount fields hold them: 32-bit little-endian cents.
void editFees() {
  LetterSetup* setup = letterSettings().setup;
  if (!setup) return;
  // Rows 0 to 60 hold the fees of forms 1 to 61 and the last two rows the state fees. Form 5, for
  // example, uses fees[4] here but formFees[5] in the set-up.
  uint8_t fees[kFeeForms + 2][4];
  for (int form = 1; form <= kFeeForms; ++form) {
    common::storeI32(fees[form - 1], setup->formFees[form]);
    screenField(screen::fee1 + form - 1).storage = fees[form - 1];
  }
  for (int k = 0; k < 2; ++k) {
    common::storeI32(fees[kFeeForms + k], setup->stateFees[k]);
    screenField(screen::stateFee1 + k).storage = fees[kFeeForms + k];
  }
  runFillIn(kFeePage);
  // Runs whichever of the exit keys ended the screen, Esc included.
  for (int form = 1; form <= kFeeForms; ++form) setup->formFees[form] = common::loadI32(fees[form - 1]);
  for (int k = 0; k < 2; ++k) setup->stateFees[k] = common::loadI32(fees[kFeeForms + k]);
  // The fields must let go of the local array before it ends with this function, or they would
  // point at dead memory.
  for (int form = 1; form <= kFeeForms; ++form) screenField(screen::fee1 + form - 1).storage = nullptr;
  for (int k = 0; k < 2; ++k) screenField(screen::stateFee1 + k).storage = nullptr;
}

// The line count ReadSection returns is not needed: a section without a file simply opens as blank
// lines.
void editSection(char letter) {
  LetterText text;
  ReadSection(1, letter, text);
  std::string title(sectionName(letter));
  // Cuts the padding, so "Letterhead Section       " becomes "Letterhead Section". For an
  // all-blank name the search gives npos, and npos + 1 is 0, which empties the title.
  title.erase(title.find_last_not_of(' ') + 1);
  LetterEditor(title.c_str(), EditorMode::Definition, text, letter);
}

void editSections() {
  int lastItem = 0;
  for (;;) {
    const platform::KeyCode key = chooseOnLettersPage(kSectionsMenuPage, lastItem);
    // Item 1 is section A and item 9 section I; '3' gives 'A' + 2 = 'C'. The tenth section, J, has
    // its own item in the set-up menu.
    if (key >= '1' && key <= '9') editSection(char('A' + (key - '1')));
    else if (key == F1) ui::showKeyHelp();
    else if (isLettersQuitKey(key)) return;
    else ui::showMessage(messages::kMessageInvalidValue);
  }
}

}  // namespace

// The last chosen item is remembered while this menu stays open, also across its submenus, and
// starts from 0 at the next opening.
void LetterSetupMenu() {
  int lastItem = 0;
  for (;;) {
    const platform::KeyCode key = chooseOnLettersPage(kSetupMenuPage, lastItem);
    switch (key) {
      case '1': editStateReturns(); break;
      case '2': editFees(); break;
      case '3': editSections(); break;
      case '4': editSection(kStatementBody); break;
      case F1: ui::showKeyHelp(); break;
      default:
        if (isLettersQuitKey(key)) return;
        ui::showMessage(messages::kMessageInvalidValue);
    }
  }
}

void LettersMenu() {
  const ui::StatusLineAside statusLine;
  // A copy, not a reference, since selecting the letter library may change the model's own string.
  const std::string previous = forms::model().currentScreenLibrary;
  if (ui::selectScreenLibrary(kLetterLibrary)) {
    int lastItem = 0;
    for (bool open = true; open;) {
      const platform::KeyCode key = chooseOnLettersPage(kLettersMenuPage, lastItem);
      switch (key) {
        case '1': LetterSetupMenu(); break;
        case '2': ReturnLettersMenu(); break;
        case F1: ui::showKeyHelp(); break;
        default:
          if (isLettersQuitKey(key)) open = false;
          else ui::showMessage(messages::kMessageInvalidValue);
      }
    }
  }
  // Reached on every way out, also when the letter library could not be selected; that is why a
  // quit key clears `open` instead of returning.
  ui::selectScreenLibrary(previous.c_str());
}

}  // namespace letters
