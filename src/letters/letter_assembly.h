// The client instruction letter and the invoice of a return, assembled from
// the section definitions and expanded with the return's code words.
#pragma once
#include "letters/code_words.h"
#include "letters/letter_text.h"

namespace letters {

// Letterhead; the opening for a mailed or an electronically filed return;
// the tax summary; the federal and state due instructions where something
// is owed; the quarterly payments where any are due; the closing.
void assembleLetter(LetterText& text, const LetterData& data);

// Letterhead and statement body.
void assembleInvoice(LetterText& text, const LetterData& data);

}  // namespace letters
