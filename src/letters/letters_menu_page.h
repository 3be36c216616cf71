// One page of the letters menus on screen: the key bar, the page's texts
// and the choice of an item, the last chosen item kept for the next time.
#pragma once
#include "platform/keyboard.h"

namespace letters {

// `decorate` draws what the page shows beyond its texts (the return's
// name), after them and before the choice.
platform::KeyCode chooseOnLettersPage(int page, int& lastItem, void (*decorate)() = nullptr);

// Esc, Q and F10 leave a letters menu.
bool isLettersQuitKey(platform::KeyCode key);

void clearLettersWorkArea();

}  // namespace letters
