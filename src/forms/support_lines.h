// The supporting forms of a line: going to the copy that supports it,
// one chosen among several, or a new one attached.
#pragma once
#include <functional>
#include <vector>

namespace forms {

// Chooses among `copies` of `form` and `unusedRows` rows for a new copy:
// the chosen row (0 = the first copy, copies.size() and on = a new copy), or
// a negative number to choose none.
using CopyChooser = std::function<int(int form, const std::vector<int>& copies, int unusedRows)>;

// The copy of the supporting form to open for line `line` of copy
// `parentCopy` (active, its layout current): the copy index, -1 when the
// choice was declined, -2 when refused (its message is reported). `choose`
// is asked only when the line has several copies to choose among. The
// caller edits the copy it gives.
int supportLine(int parentCopy, int line, const CopyChooser& choose);

// The copies of `form`, in chain order, that support line `line` of copy
// `parentCopy`.
std::vector<int> copiesOfLine(int form, int parentCopy, int line);

// Every copy of `form`, in chain order.
std::vector<int> copyChain(int form);

}  // namespace forms
