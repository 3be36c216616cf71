/*
 * Formats cents as a dollar amount with two decimals and separators; zero gives an empty string.
 */
#include "letters/amount_words.h"

#include "calc/arithmetic.h"
#include "print/field_text.h"

namespace letters {

std::string amountWord(int32_t cents, int width) {
  if (cents == 0) return {};
  return "$" + print::withThousandsSeparators(calc::FormatAmount(cents, width, 2), calc::roundingOption() == 'Y');
}

}  // namespace letters
