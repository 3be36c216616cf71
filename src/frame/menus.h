#pragma once

#include "platform/keyboard.h"

namespace frame {

// The main menu until the user quits; a first key other than a space is
// taken as if it had been chosen.
void mainMenu(platform::KeyCode firstKey);

// The return sub-menu.
void returnMenu();

}  // namespace frame
