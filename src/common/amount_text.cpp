/*
 * Turns a whole number into right-aligned text with an implied decimal point, working in 64 bits
 * so that the most negative 32-bit value can be negated.
 */
#include "common/amount_text.h"

#include <algorithm>

namespace common {

std::string formatAmount(int32_t value, int width, int decimals) {
  width = std::max(width, 0);
  decimals = std::max(decimals, 0);
  if (value == 0) return std::string(width, ' ');
  // Built from the least significant digit, then reversed.
  std::string reversed;
  int64_t magnitude = value < 0 ? -int64_t(value) : int64_t(value);
  int digits = 0;
  if (decimals == 0) reversed += '.';  // whole units end in a point
  while (magnitude > 0) {
    reversed += char('0' + magnitude % 10);
    magnitude /= 10;
    if (++digits == decimals) reversed += '.';
  }
  // Fills the places the digits did not reach: 5 with two decimals becomes .05, with no zero
  // before the point.
  if (digits < decimals) {
    reversed.append(decimals - digits, '0');
    reversed += '.';
  }
  if (value < 0) reversed += '-';
  if (int(reversed.size()) < width) reversed.append(width - reversed.size(), ' ');
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace common
