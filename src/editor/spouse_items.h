// The spouse's items of the main form follow the filing status.
#pragma once

namespace editor {

// A joint return checks box 6b; any other status clears box 6b, the
// spouse's 65-or-older and blind boxes, and the spouse's W-2 wages, earned
// income and IRA deduction.
void setSpouseItems(char status);

}  // namespace editor
