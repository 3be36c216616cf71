// The date and time on row 1, kept current while a key is awaited.
#pragma once
#include <string>

namespace ui {

// Today's date as the clock line shows it ("04/10/92").
std::string clockDateText();

// Draws date (column 66) and time (column 75) when the minute changed since
// they were drawn last.
void refreshClock();

// For screens that repaint row 1: the clock is drawn again at the next wait.
void forgetShownTime();

}  // namespace ui
