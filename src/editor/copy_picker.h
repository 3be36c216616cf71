// The list of copies of one form type (page 12 of the screen library): the
// copies' descriptions, then "Unused" rows for the free slots. The user's
// choice among several supporting copies of a line.
#pragma once
#include <vector>

namespace editor {

// Shows the list with the form's title; the chosen row (0 = first copy,
// copies.size() and on = the Unused rows), or -1 after Esc or F10.
int pickCopyRow(int form, const std::vector<int>& copies, int unusedRows);

// The copy of the supporting form to open for line `line` of copy
// `parentCopy`, the user choosing in the list when the line has several:
// as forms::supportLine.
int supportLine(int parentCopy, int line);

// A list of all copies of a form type: the chosen copy index, or -1.
int chooseCopy(int form);

}  // namespace editor
