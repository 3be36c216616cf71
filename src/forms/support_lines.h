// The supporting forms of a line: going to the copy that supports it,
// choosing among several in a list, or attaching a new one.
#pragma once
#include <vector>

namespace forms {

// The copy of the supporting form to open for line `line` of copy
// `parentCopy` (active, its layout current): the copy index, -1 when the
// user cancelled the list, -2 when refused (its message is shown). The
// caller edits the copy it gives.
int supportLine(int parentCopy, int line);

// The copies of `form`, in chain order, that support line `line` of copy
// `parentCopy`.
std::vector<int> copiesOfLine(int form, int parentCopy, int line);

// A list of all copies of a form type: the chosen copy index, or -1.
int chooseCopy(int form);

}  // namespace forms
