// The date and time on row 1, kept current while a key is awaited.
#pragma once

namespace ui {

// Draws date (column 66) and time (column 75) when the minute changed since
// they were drawn last.
void refreshClock();

// For screens that repaint row 1: the clock is drawn again at the next wait.
void forgetShownTime();

}  // namespace ui
