/*
 * Replaces rows 3 to 22 with the help page and one line per function key, then waits for a key;
 * the screen form's storage stays selected on return.
 */
#include "screen_fields.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "ui/attributes.h"
#include "ui/key_bar.h"
#include "ui/key_context.h"
#include "ui/key_labels.h"
#include "ui/key_wait.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace ui {

platform::KeyCode showKeyHelp() {
  constexpr int kHelpColumn = 17;
  forms::selectFormStorage(forms::kScreenForm);
  setCurrentAttribute(attributes().attrClear);
  clearArea(3, 1, 22, 80);
  paintTexts(forms::kScreenForm, screens::screen1::kKeyHelpPage);
  setCurrentAttribute(attributes().attrText);
  // F1 lands on row 3, F10 on row 12; label 0 gives a blank help text.
  for (int i = 1; i <= 10; ++i) putText(i + 2, kHelpColumn, keyLabel(keyContext().labels[i]).help);
  return readKey();
}

}  // namespace ui
