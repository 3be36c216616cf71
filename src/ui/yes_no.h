// The yes/no question box (page 6 of the screen library).
#pragma once

namespace ui {

// Asks the question, centred in the box: 1 yes, 0 no. The caller repaints
// what the box covered.
int askYesNo(const char* question);

}  // namespace ui
