// The list of copies of one form type (page 12 of the screen library): the
// copies' descriptions, then "Unused" rows for the free slots.
#pragma once
#include <vector>

namespace forms {

// Shows the list with the form's title; the chosen row (0 = first copy,
// copies.size() and on = the Unused rows), or -1 after Esc or F10.
int pickCopyRow(int form, const std::vector<int>& copies, int unusedRows);

}  // namespace forms
