// The selector of lists whose items are set at run time (the forms list).
#pragma once

namespace ui {

// Lets the user choose among the selectable items of page `menu` of the
// screen library, starting at lastMenuItem() (or the first item). Returns
// the chosen item's index among the screen form's text items, -1 when the
// user left with Esc or F10. The item ended on is kept in lastMenuItem().
int selectListItem(int menu);

}  // namespace ui
