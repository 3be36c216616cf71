// The table rows of the organizer's lists, written straight into the print
// run's line: the row's text, its amount and the column separators.
#pragma once
#include <string_view>

namespace letters {

// True when `word` is a row item; then row `row` (from 1) of its list is
// in the line.
bool printListRow(std::string_view word, int row);

// Forgets the lists gathered and the running sum (a new copy starts).
void resetListRows();

}  // namespace letters
