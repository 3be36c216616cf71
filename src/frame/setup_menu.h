// The set-up menu: directories and options, colours, paid preparer.
#pragma once

namespace frame {

// Runs the menu on SCREEN3.S91 until the user leaves it, then makes
// SCREEN1.S91 the library in use again.
void setupMenu();

// The menu item to highlight when the menu is shown again (an index among
// the screen form's text items; 0 for the first item).
int& lastSetupItem();

}  // namespace frame
