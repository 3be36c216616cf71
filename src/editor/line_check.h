// Checking a line of the current layout after its value was stored: the
// rule of its line code, then the rules of its form.
#pragma once

namespace editor {

// 1 accepted, 0 rejected (its message is shown; the stored value stays).
// Some codes store a corrected value: upper case, a blank taxpayer/spouse
// choice made '1', a business code filled with zeros.
int checkLine(int form, int field);

}  // namespace editor
