// Amounts as letters and the organizer show them: "$", the amount with two
// decimals in a field, thousands separators; nothing for zero.
#pragma once
#include <cstdint>
#include <string>

namespace letters {

// "$" and the amount separated as the print files print it, in a field of
// `width` and one more for the separators; empty for zero.
std::string amountWord(int32_t cents, int width);

}  // namespace letters
