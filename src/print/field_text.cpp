/*
 * Turns stored field values into printed text. The kind letter of a field chooses the rule, and
 * the value is loaded from the field's storage as text, a 16-bit or a 32-bit number. Amounts are
 * formatted first and then given separators, which makes them one character wider than the field.
 */
#include "print/field_text.h"

#include <cstdlib>
#include <cstring>

#include "calc/arithmetic.h"
#include "common/little_endian.h"
#include "forms/form_storage.h"
#include "forms/kinds.h"

namespace print {
namespace {

constexpr int32_t kThousandDollars = 100000;  // in cents

std::string textOf(const uint8_t* p, int width) {
  std::string s;
  // Stops at the first zero byte or at the full width, so a completely filled field needs no
  // closing zero.
  for (int i = 0; i < width && p[i]; ++i) s.push_back(char(p[i]));
  return s;
}

std::string rightAligned(const std::string& s, int width) {
  // A longer text is returned whole, never cut.
  return int(s.size()) >= width ? s : std::string(size_t(width) - s.size(), ' ') + s;
}

std::string amountWithSeparators(int32_t value, int width) {
  return withThousandsSeparators(calc::FormatAmount(value, width, 2), calc::roundingOption() == 'Y');
}

// Whole dollars with a point, then a comma (or a blank) before the last
// three digits and the point.
std::string wholeDollars(int32_t value, int width) {
  // Cents are cut off toward zero, not rounded: 199 gives 1 and -199 gives -1.
  const int32_t dollars = value / 100;
  std::string text = rightAligned(std::to_string(dollars) + ".", width);
  const char separator = std::abs(value) >= kThousandDollars ? ',' : ' ';
  // For 123456 cents in width 8, "   1234." is split at 4 and becomes "   1,234."; below a
  // thousand dollars a blank goes in instead, so both have 9 characters.
  const size_t at = text.size() >= 4 ? text.size() - 4 : 0;
  text.insert(at, 1, separator);
  return text;
}

}  // namespace

std::string withThousandsSeparators(const std::string& amountText, bool wholeDollarsOnly) {
  std::string input = amountText;
  // Drops the two cents digits but keeps the point: "1234.56" becomes "1234.".
  if (wholeDollarsOnly && input.size() >= 2) input.resize(input.size() - 2);
  std::string reversed;
  int digits = 0;
  for (size_t i = input.size(); i-- > 0;) {
    const char c = input[i];
    if (c >= '0' && c <= '9') {
      // Working from the right, a comma is added only when a fourth digit follows, so none ends up
      // in front of the number or after a minus sign.
      if (digits == 3) {
        reversed.push_back(',');
        digits = 0;
      }
      reversed.push_back(c);
      ++digits;
    } else if (c == '.') {
      reversed.push_back(c);
      digits = 0;
    } else if (c == ' ') {
      // Leading blanks are dropped here and put back by the final alignment: "  1234.56" with 9
      // characters returns as "1,234.56" padded to 10.
      digits = 0;
    } else {
      reversed.push_back(c);  // the minus sign
      digits = 0;
    }
  }
  std::string text(reversed.rbegin(), reversed.rend());
  return rightAligned(text, int(input.size()) + 1);
}

std::string fieldText(const forms::FieldDescriptor& field) {
  const uint8_t* p = field.storage;
  // A field without storage prints as empty text.
  if (!p) return {};
  const int width = field.width;
  switch (forms::kindLetter(field.typeCode)) {
    case 'A': return textOf(p, width);
    case 'B': return std::string(1, char(p[0] ? p[0] : ' '));
    case 'Y': return p[0] == 'Y' ? "YES" : p[0] == 'N' ? "NO" : "  ";
    case 'I': return rightAligned(std::to_string(common::loadI16(p)), width);
    case '$': return amountWithSeparators(common::loadI32(p), width);
    case '%':
    case '@': return calc::FormatAmount(common::loadI32(p), width, 2);
    case 'Z': {
      const int32_t value = common::loadI32(p);
      // Zero shows no cents digits, whatever the rounding option: width 10 gives 7 blanks and "0.
      // ", 11 characters in all.
      if (value == 0) return std::string(size_t(width > 3 ? width - 3 : 0), ' ') + "0.  ";
      return amountWithSeparators(value, width);
    }
    case 'X': return wholeDollars(common::loadI32(p), width);
    default: return calc::FormatAmount(common::loadI32(p), width, 0);
  }
}

std::string fieldTextOfCurrentForm(int index) {
  const forms::StorageSelection& s = forms::selection();
  // lastField is itself a valid index, hence the comparison with > and not >=.
  if (!s.tables || !s.entry || index < 0 || index > s.entry->lastField) return {};
  return fieldText(s.tables->fields[index]);
}

}  // namespace print
