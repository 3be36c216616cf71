// The key contexts of the frame's menus and fill-in screens, and the keys
// that leave them.
#pragma once
#include "platform/keyboard.h"

namespace frame {

// Main menu and return menu: F1 Help, F10 Return; Enter and Esc end input.
void setMainMenuContext();

// Set-up and state-program menus and their fill-in screens: F1 Help,
// F10 Return; Esc ends input; no completion key.
void setSetupContext();

// Esc, 'Q', 'q' and F10 leave a menu.
bool isQuitKey(platform::KeyCode key);

}  // namespace frame
