// Printing the client letter and the invoice of the return in memory, after
// the last set of its forms.
#pragma once
#include "letters/letter_text.h"

namespace letters {

// One text on paper of its own, once per copy of the run: two blank lines,
// its 60 lines indented by five spaces, then the paper changed. Esc stops
// the copy being printed; the next one still starts on fresh paper.
void PrintLetter(const LetterText& text);

// The letter and then the invoice, each when the return holds one.
void printLetterAndInvoice();

}  // namespace letters
