#include "screen_fields.h"
#include "common/message_list.h"
#include "frame/setup_menu.h"

#include "forms/form_storage.h"
#include "forms/model.h"
#include "frame/menu_contexts.h"
#include "frame/setup_screens.h"
#include "ui/attributes.h"
#include "ui/completion_key.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/menu_items.h"
#include "ui/menu_selector.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace frame {
namespace {

using namespace platform::key;

constexpr const char* kSetupLibrary = "SCREEN3.S91";
constexpr const char* kMainLibrary = "SCREEN1.S91";
// The menu box and what lies around it, put back after each screen.
constexpr int kAreaTop = 4, kAreaLeft = 7, kAreaBottom = 22, kAreaRight = 74;

void leave() {
  lastSetupItem() = 0;
  ui::selectScreenLibrary(kMainLibrary);
}

}  // namespace

int& lastSetupItem() {
  static int item = 0;
  return item;
}

void setupMenu() {
  setSetupContext();
  if (!ui::selectScreenLibrary(kSetupLibrary)) {
    leave();
    return;
  }
  for (;;) {
    ui::drawKeyBar();
    forms::selectFormStorage(forms::kScreenForm);
    // The menu is drawn on a clear work area: nothing of the screen it was
    // chosen from shows around its box.
    ui::setCurrentAttribute(ui::attributes().attrClear);
    ui::clearArea(3, 1, 22, 80);
    ui::paintTexts(forms::kScreenForm, screens::screen3::kSetupMenuPage);
    ui::saveArea(kAreaTop, kAreaLeft, kAreaBottom, kAreaRight);
    ui::lastMenuItem() = lastSetupItem();
    const platform::KeyCode key = ui::selectMenuItem(screens::screen3::kSetupMenuPage);
    lastSetupItem() = ui::MenuItems(screens::screen3::kSetupMenuPage).next(ui::lastMenuItem());

    switch (key) {
      case '1':
      case '2':
      case '3':
        if (key == '1') editDirectories();
        if (key == '2') editColours();
        if (key == '3') editPreparer();
        ui::restoreArea(kAreaTop, kAreaLeft, kAreaBottom, kAreaRight);
        setSetupContext();
        break;
      case '4':
        break;
      case F1:
        // The bar offers help here as on every menu.
        ui::showKeyHelp();
        ui::setCurrentAttribute(ui::attributes().attrClear);
        ui::clearArea(3, 1, 22, 80);
        ui::paintTexts(forms::kScreenForm, screens::screen3::kFramePage);
        break;
      default:
        if (isQuitKey(key)) {
          leave();
          return;
        }
        ui::showMessage(messages::kMessageInvalidValue);
        break;
    }
  }
}

}  // namespace frame
