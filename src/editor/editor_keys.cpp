/*
 * Translates key codes into editor actions and sets up the key context under which line entry
 * hands those keys back. A key that is to end line entry needs its place in the context as well as
 * a case in editorAction.
 */
#include "editor/editor_keys.h"

#include "ui/key_context.h"
#include "ui/key_labels.h"

namespace editor {

using namespace platform::key;
using A = EditorAction;

int pageOfAltKey(platform::KeyCode key) {
  // Relies on the codes from Alt1 to AltEquals being consecutive: Alt1 gives 1 and Alt1 + 4 gives
  // 5.
  if (key >= Alt1 && key <= AltEquals) return key - Alt1 + 1;
  return 0;
}

EditorAction editorAction(platform::KeyCode key) {
  // Exit keys arrive negated, other keys as they are; dropping the sign lets one table serve both,
  // and also keys chosen in the menu.
  if (key < 0) key = -key;
  if (pageOfAltKey(key)) return A::GoToPage;
  switch (key) {
    case Tab:
    case Enter: return A::NextLine;
    case ShiftTab:
    case Up: return A::PreviousLine;
    case Down: return A::LineBelow;
    case Home: return A::FirstLine;
    case End: return A::LastLine;
    case PgUp: return A::PreviousPage;
    case PgDn: return A::NextPage;
    case F1: return A::Help;
    case F2: return A::Save;
    case F3: return A::Letters;
    case F4: return A::Recalculate;
    case F5: return A::Menu;
    case F6: return A::Support;
    case F7: return A::Print;
    case F8: return A::FormsList;
    case F9: return A::Override;
    case F10:
    case Esc: return A::Leave;
    case Plus: return A::Calculator;
    case AltR: return A::CopyList;
    case AltT: return A::Summary;
    case AltS: return A::Setup;
    case AltD: return A::DeleteForms;
    case AltF: return A::FileUtilities;
    default: return A::Bell;
  }
}

void setEditorContext() {
  ui::resetKeyContext();
  ui::KeyContext& c = ui::keyContext();
  const int labels[11] = {0,
                          ui::kLabelHelp,
                          ui::kLabelSave,
                          ui::kLabelLetters,
                          ui::kLabelRecalc,
                          ui::kLabelMenu,
                          ui::kLabelSupp,
                          ui::kLabelPrint,
                          ui::kLabelForms,
                          ui::kLabelOverride,
                          ui::kLabelReturn};
  // Entry 0 is only a filler, so that the index equals the function key number.
  for (int k = 1; k <= 10; ++k) c.labels[k] = uint8_t(labels[k]);
  ui::addExitKeys({Esc, AltT, Alt1, Alt1 + 1, Alt1 + 2, Alt1 + 3, Alt1 + 4, Alt1 + 5, Alt1 + 6, Alt1 + 7, Alt1 + 8,
                   Alt0, AltMinus, AltEquals, AltD, Plus, AltF, AltS, AltR});
  c.pagingAllowed = true;
}

}  // namespace editor
