// The selector of the fixed menus painted from the screen library: a bar
// over the selectable items of a page, moved by keys or hot keys.
#pragma once
#include "platform/keyboard.h"

namespace ui {

// The item (its index among the screen form's text items) the menu selector
// starts at, 0 for the menu's first item; the selector stores the item it
// ended on. Callers keep it per menu.
int& lastMenuItem();

// Lets the user choose on menu `menu` (page `menu` of the screen library):
// returns the chosen item's hot key, or Esc, F10 or another offered function
// key as pressed. With `otherKeysReturned` a key that chooses nothing is
// returned too, so that the caller can refuse it; otherwise it is ignored.
platform::KeyCode selectMenuItem(int menu, bool otherKeysReturned = false);

}  // namespace ui
