/*
 * Shows the editor menu over the form and turns the chosen item into the key code of the same
 * command, so the caller can run it just like a typed key. The loop repeats after help or an item
 * without a command, and each way out restores the saved screen area.
 */
#include "screen_fields.h"
#include "common/message_list.h"
#include "editor/editor_menu.h"

#include "forms/form_storage.h"
#include "forms/model.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/menu_selector.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace editor {
namespace {

using namespace platform::key;


void setMenuContext() {
  ui::resetKeyContext();
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::addExitKeys({Enter, Esc, F8, AltD, F2, F7, Plus, AltT, AltS, AltF, F3, AltR});
  ui::keyContext().pagingAllowed = false;
}

}  // namespace

platform::KeyCode commandOfMenuItem(platform::KeyCode item) {
  switch (item) {
    case '1': return F8;
    case '2': return AltD;
    case '3': return F2;
    case '4': return F7;
    case '5': return Plus;
    case '6': return AltT;
    case '7': return AltS;
    case '8': return AltF;
    case '9': return AltR;
    case 'C':
    case 'c': return F3;
    default: return 0;
  }
}

platform::KeyCode editorMenu() {
  // Must come before the first paint; the restores below use the same rectangle.
  ui::saveArea(3, 1, 22, 80);
  for (;;) {
    // Context, key bar and texts are set up afresh on each pass, so the menu is complete again
    // after the help screen.
    setMenuContext();
    ui::drawKeyBar();
    forms::selectFormStorage(forms::kScreenForm);
    ui::paintTexts(forms::kScreenForm, screens::screen1::kEditorMenuPage);
    ui::lastMenuItem() = 0;  // always from the first item
    const platform::KeyCode key = ui::selectMenuItem(screens::screen1::kEditorMenuPage);
    if (key == Esc || key == F10) break;
    if (key == F1) {
      ui::showKeyHelp();
      continue;
    }
    // 0 means that no command belongs to the key; the message is shown and the menu stays open.
    const platform::KeyCode command = commandOfMenuItem(key);
    if (command) {
      ui::restoreArea(3, 1, 22, 80);
      return command;
    }
    ui::showMessage(messages::kMessageInvalidValue);
  }
  ui::restoreArea(3, 1, 22, 80);
  return 0;
}

}  // namespace editor
