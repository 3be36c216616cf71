// What the code words of the return in memory need besides its forms.
#pragma once
#include "letters/code_words.h"

namespace letters {

// The set-up, the state results of the two configured states (message 28
// for a damaged state file), the return's names and the clock's date.
LetterData returnLetterData();

}  // namespace letters
