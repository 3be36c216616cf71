// The function-key bar on row 25 and the help screen of its keys.
#pragma once
#include "platform/keyboard.h"

namespace ui {

// Paints row 25 from the labels of the key context.
void drawKeyBar();

// Shows the help texts of the offered keys over page 0 of the screen
// library and returns the next key; the caller repaints its screen.
platform::KeyCode showKeyHelp();

}  // namespace ui
