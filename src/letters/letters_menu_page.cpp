/*
 * Shows one menu page and returns the key that ended the choice. The key context is set up before
 * the key bar is drawn, the area is cleared before the texts are painted, and extra drawing comes
 * last before the choice.
 */
#include "letters/letters_menu_page.h"

#include "forms/form_storage.h"
#include "forms/model.h"
#include "ui/attributes.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/menu_selector.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace letters {

using namespace platform::key;

bool isLettersQuitKey(platform::KeyCode key) { return key == Esc || key == 'Q' || key == 'q' || key == F10; }

void clearLettersWorkArea() {
  ui::setCurrentAttribute(ui::attributes().attrClear);
  ui::clearArea(3, 1, 22, 80);
}

platform::KeyCode chooseOnLettersPage(int page, int& lastItem, void (*decorate)()) {
  // Starts from a clean context, so labels and exit keys of the screen before do not stay active.
  ui::resetKeyContext();
  ui::keyContext().labels[1] = ui::kLabelHelp;
  ui::keyContext().labels[10] = ui::kLabelReturn;
  ui::addExitKeys({Esc});
  ui::keyContext().pagingAllowed = false;
  forms::selectFormStorage(forms::kScreenForm);
  clearLettersWorkArea();
  ui::drawKeyBar();
  ui::paintTexts(forms::kScreenForm, page);
  if (decorate) decorate();
  // The selector keeps its last item in one shared place; each menu loads its own value before the
  // choice and saves it after, so nested menus do not disturb one another.
  ui::lastMenuItem() = lastItem;
  const platform::KeyCode key = ui::selectMenuItem(page);
  lastItem = ui::lastMenuItem();
  return key;
}

}  // namespace letters
