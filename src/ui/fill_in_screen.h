// Fill-in screens: pages of the screen library whose fields are edited with
// the form editor's line entry and checked by the screens' own rules.
#pragma once
#include "platform/keyboard.h"

namespace ui {

// Edits field `field` of the tables forms::selection() points at, with the
// results of editor::lineEntry.
using LineEntry = platform::KeyCode (*)(int field);

// The line entry the fill-in screens use; the editor installs its own.
void installLineEntry(LineEntry entry);
// The installed line entry, null before the editor installed one.
LineEntry installedLineEntry();

// Edits the fields of `page` of `form` until an exit key of the key context
// ends it, and returns that key's code; returns ui::completionKey() when one
// is set and Tab or Enter wraps from the page's last field to its first.
// Without a line entry nothing can be edited: Esc at once.
platform::KeyCode fillInScreen(int form, int page);

}  // namespace ui
