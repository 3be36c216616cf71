// Amounts as letters and the organizer show them: "$", the amount with two
// decimals in a field, thousands separators; nothing for zero.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace letters {

// Inserts a comma between groups of three digits, counting leftwards from
// each point or blank (a minus sign restarts the count). With whole-dollar
// rounding the two cents characters are dropped first. The result is one
// character longer than the (shortened) text, padded on the left.
std::string withThousandsSeparators(std::string_view text, bool wholeDollars);

// "$" and the separated amount in a field of `width`; empty for zero.
std::string amountWord(int32_t cents, int width);

}  // namespace letters
