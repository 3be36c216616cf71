#include "letters/amount_words.h"

#include <algorithm>

#include "calc/arithmetic.h"

namespace letters {

std::string withThousandsSeparators(std::string_view text, bool wholeDollars) {
  if (wholeDollars) text = text.substr(0, text.size() >= 2 ? text.size() - 2 : 0);
  std::string reversed;
  int digits = 0;
  for (size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (digits == 3) {
        reversed.push_back(',');
        digits = 0;
      }
      reversed.push_back(c);
      ++digits;
      continue;
    }
    reversed.push_back(c);
    if (c == '.' || c == ' ' || c == '-') digits = 0;
  }
  std::string out(reversed.rbegin(), reversed.rend());
  const size_t pad = text.size() + 1;
  if (out.size() < pad) out.insert(0, pad - out.size(), ' ');
  return out;
}

std::string amountWord(int32_t cents, int width) {
  if (cents == 0) return {};
  return "$" + withThousandsSeparators(calc::FormatAmount(cents, width, 2), calc::roundingOption() == 'Y');
}

}  // namespace letters
