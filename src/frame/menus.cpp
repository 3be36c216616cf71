/*
 * Runs the main menu and the return menu below it as two key loops. A pass sets the key context,
 * repaints the page if the last action asked for it, takes a key and calls the action for it. The
 * item chosen last is kept in the program state for each menu. Starting, loading or editing a
 * return happens inside the return menu, which then goes back to the main menu.
 */
#include "screen_fields.h"
#include "common/message_list.h"
#include "frame/menus.h"

#include "forms/form_storage.h"
#include "forms/model.h"
#include "frame/new_return.h"
#include "frame/menu_contexts.h"
#include "frame/program_state.h"
#include "frame/state_programs.h"
#include "print/print_run.h"
#include "returns/conversion_start.h"
#include "returns/file_utilities.h"
#include "frame/setup_menu.h"
#include "ui/attributes.h"
#include "ui/clock_display.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/menu_selector.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace frame {
namespace {

using namespace platform::key;


void paintMenu(int page) {
  ui::setCurrentAttribute(ui::attributes().attrClear);
  // What the last action said stays on the message line until the next key.
  if (ui::messageShown()) {
    // These two areas leave columns 1 to 53 of rows 24 and 25 alone.
    ui::clearArea(1, 1, 23, 80);
    ui::clearArea(24, 54, 25, 80);
  } else {
    ui::clearArea(1, 1, 25, 80);
  }
  ui::forgetShownTime();
  ui::drawKeyBar();
  forms::selectFormStorage(forms::kScreenForm);
  ui::paintTexts(forms::kScreenForm, screens::screen1::kFramePage);
  ui::paintTexts(forms::kScreenForm, page);
}

// Lets the user choose on a menu page, starting at the item chosen last.
platform::KeyCode chooseOnMenu(int menu, int& lastItem) {
  // The selector has a single last item for whichever menu is open, so each menu puts its own in
  // before the choice and takes it back afterwards.
  ui::lastMenuItem() = lastItem;
  const platform::KeyCode key = ui::selectMenuItem(menu, true);
  lastItem = ui::lastMenuItem();
  return key;
}

bool returnInMemory() {
  const int mainForm = forms::model().copies[0].form;
  return mainForm == forms::kForm1040 || mainForm == forms::kForm1040A;
}

}  // namespace

void mainMenu(platform::KeyCode firstKey) {
  bool repaint = true;
  platform::KeyCode pending = firstKey == ' ' ? 0 : firstKey;
  for (;;) {
    setMainMenuContext();
    if (repaint) paintMenu(screens::screen1::kMainMenuPage);
    repaint = false;
    platform::KeyCode key = pending;
    // Used up after one pass: if the first key is not a valid choice, the next pass waits for the
    // user.
    pending = 0;
    if (!key) key = chooseOnMenu(screens::screen1::kMainMenuPage, state().lastMainMenuItem);
    switch (key) {
      case '1':
        returnMenu();
        repaint = true;
        break;
      case '2': {
        const int result = print::PrintReturns();
        // Other results leave the page as it stands, so it is not painted again.
        repaint = result == 1 || result == Esc;
        break;
      }
      case '3': {
        const int result = returns::convertPriorYear();
        repaint = result == 1 || result == Esc;
        break;
      }
      case '4':
        setupMenu();
        repaint = true;
        break;
      case '5':
        returns::fileUtilities();
        repaint = true;
        break;
      case '6':
        stateProgramMenu();
        repaint = true;
        break;
      case F1:
        ui::showKeyHelp();
        repaint = true;
        break;
      default:
        if (isQuitKey(key)) {
          ui::setCursorHidden(false);
          return;
        }
        // No repaint is asked for, so the message and the menu both stay visible.
        ui::showMessage(messages::kMessageInvalidValue);
        break;
    }
  }
}

void returnMenu() {
  bool repaint = true;
  for (;;) {
    setMainMenuContext();
    if (repaint) paintMenu(screens::screen1::kReturnMenuPage);
    repaint = false;
    const platform::KeyCode key = chooseOnMenu(screens::screen1::kReturnMenuPage, state().lastReturnMenuItem);
    switch (key) {
      case '1':
        // False means that no return was started; the menu then stays open.
        if (startNewReturn(forms::kForm1040)) return;
        break;
      case 'A':
      case 'a':
        if (startNewReturn(forms::kForm1040A)) return;
        break;
      case '2': {
        const int loaded = loadReturn();
        // The return has already been edited inside loadReturn by now, so the menu is done.
        if (loaded == 1) return;
        if (loaded != 0 && ui::messageShown()) {
          // A failed load: the menu again, with the loader's message.
          ui::saveArea(24, 1, 24, 80);
          // Row 24 is put aside whole because paintMenu clears its columns 54 to 80 even while a
          // message is shown, which would cut a long one.
          setMainMenuContext();
          paintMenu(screens::screen1::kReturnMenuPage);
          ui::restoreArea(24, 1, 24, 80);
        } else {
          // Zero leaves the menu as painted; any other result without a message paints it again.
          repaint = loaded != 0;
        }
        break;
      }
      case '3':
        // Without a main form as the first copy there is nothing to open in the editor.
        if (!returnInMemory()) {
          ui::showMessage(messages::kMessageNoReturnLoaded);
          break;
        }
        editReturn();
        return;
      case F1:
        ui::showKeyHelp();
        repaint = true;
        break;
      default:
        if (isQuitKey(key)) return;
        ui::showMessage(messages::kMessageInvalidValue);
        break;
    }
  }
}

}  // namespace frame
