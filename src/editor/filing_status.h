// The filing status of the return: the main form's line with line code
// "F1", one character '1' to '5'. Several entry rules depend on it.
#pragma once

namespace editor {

constexpr char kJointReturn = '2';

// Read from the resident main block, where Form 1040 and Form 1040A keep it
// at one place, whichever form is current.
char filingStatus();

}  // namespace editor
