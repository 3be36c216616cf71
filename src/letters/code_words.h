// Code words: '%' and a run of letters and digits in a letter text, replaced
// by the return's names, numbers and amounts.
#pragma once
#include <string>
#include <string_view>

#include "letters/letter_setup.h"
#include "letters/letter_text.h"
#include "letters/return_names.h"
#include "letters/state_results.h"

namespace letters {

// What the code words of one return need besides its forms: gathered when
// the letters of a return are opened.
struct LetterData {
  const LetterSetup* setup = nullptr;
  StateResults states;
  ReturnNames names;
  std::string date;  // as the clock line shows it
  // Tried for a word that is not a letter word (the organizer's); null
  // gives such words no text.
  std::string (*otherWord)(std::string_view word) = nullptr;
};

// The letter code words, in the order the code word help lists them.
extern const char* const kLetterCodeWords[];
extern const int kLetterCodeWordCount;
constexpr const char* kContentsWord = "CONTENTS";

// The text of one code word (without its '%'); empty for a word it does not
// know and for a zero amount.
std::string CodeWordText(std::string_view word, const LetterData& data);

// Replaces every code word of the 60 lines. CONTENTS puts the list of the
// return's forms in place of the rest of its line and the lines below.
void ExpandCodeWords(LetterText& text, const LetterData& data);

// The list of forms of the invoice written from line `line` on (lines below
// move down); gives the line's text afterwards.
void FormContentsList(LetterText& text, int line, const LetterData& data);

// The invoice total: each form's fee times its count, and the state fees.
int32_t InvoiceTotal(const LetterData& data);

}  // namespace letters
