// Fill-in screens: pages of the screen library whose fields are edited with
// line entry and checked by the screens' own rules.
#pragma once
#include "platform/keyboard.h"

namespace editor {

// Edits the fields of `page` of `form` until an exit key of the key context
// ends it, and returns that key's code; returns ui::completionKey() when one
// is set and Tab or Enter wraps from the page's last field to its first.
platform::KeyCode fillInScreen(int form, int page);

}  // namespace editor
