// The editor menu (F5): the editor's commands as menu items.
#pragma once
#include "platform/keyboard.h"

namespace editor {

// Shows page 16 of the screen library over the form and lets the user
// choose: the editor key of the chosen command (F8, Alt-D, F2, F7, '+',
// Alt-T, Alt-S, Alt-F, Alt-R, F3), 0 when the menu was closed. The work area
// is restored before the command runs.
platform::KeyCode editorMenu();

// The editor key of a menu item's hot key, 0 for none.
platform::KeyCode commandOfMenuItem(platform::KeyCode item);

}  // namespace editor
