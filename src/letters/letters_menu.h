// The letters menus: the letters key of the form editor opens them, with
// the letter set-up (state returns, fees, section definitions) and the
// letters of the return in memory.
#pragma once

namespace letters {

// While it is open the letter screens' library is current; the previous
// one is made current again on leaving.
void LettersMenu();

void LetterSetupMenu();

// Letters of the return in memory: create, view and edit, delete.
void ReturnLettersMenu();

}  // namespace letters
