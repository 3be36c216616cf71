// Field values as the print files print them, by the field's kind.
#pragma once
#include <cstdint>
#include <string>

#include "forms/model.h"

namespace print {

// The thousands separators of a printed amount: a comma between groups of
// three digits (counted from each point or blank), the cents dropped first
// when whole dollars are printed; padded on the left to one character more
// than the (shortened) text.
std::string withThousandsSeparators(const std::string& amountText, bool wholeDollars);

// The text of a field's value: kind letter's rule, in the field's width.
std::string fieldText(const forms::FieldDescriptor& field);

// The text of field `index` of the current layout of the forms (empty for an
// index past its last field).
std::string fieldTextOfCurrentForm(int index);

}  // namespace print
