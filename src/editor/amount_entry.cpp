/*
 * Reads an amount text in one pass into a 32-bit value, and makes the same pass in 64 bits to tell
 * whether that value fits. A change to how one loop treats a character has to be made in the other
 * too.
 */
#include "editor/amount_entry.h"

namespace editor {
namespace {

bool hasImpliedDecimals(char kind) {
  return kind == '$' || kind == '%' || kind == 'Z' || kind == '@' || kind == 'X';
}

}  // namespace

bool isAmountKind(char kind) { return kind == 'N' || hasImpliedDecimals(kind); }

bool amountFits(const char* text, char kind) {
  // The value readAmount gives, in a range wide enough to see it overflow.
  constexpr int64_t kLimit = int64_t(1) << 40;
  // `scale` stays 0 until a point is seen, is 1 at the point and grows tenfold with each decimal.
  int64_t value = 0, scale = 0;
  bool negative = false;
  for (const char* p = text; *p; ++p) {
    const char c = *p;
    if (c == '-' || c == '(') negative = true;
    else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      if (scale) scale = scale < kLimit ? scale * 10 : scale;
      // Leaving here keeps the next multiplication by ten, and the later one by 100, inside 64
      // bits.
      if (value > kLimit) return false;
    } else if (c == '.') scale = 1;
    else if (c == '%') scale = scale ? scale * 100 : 0;
  }
  if (hasImpliedDecimals(kind)) {
    if (scale == 0 || scale == 1) value *= 100;
    else if (scale >= 100) value /= scale / 100;
    else if (scale == 10) value *= 10;
  }
  if (negative) value = -value;
  return value >= INT32_MIN && value <= INT32_MAX;
}

int32_t readAmount(const char* text, char kind) {
  // Unsigned arithmetic: an overlong text wraps as the 32-bit value would
  // instead of being undefined.
  uint32_t value = 0;
  uint32_t scale = 0;
  bool negative = false;
  for (const char* p = text; *p; ++p) {
    const char c = *p;
    if (c == '-' || c == '(') {
      negative = true;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + uint32_t(c - '0');
      // Digits before the point leave a scale of 0 at 0, so they are not counted as decimals.
      scale *= 10;
    } else if (c == '.') {
      scale = 1;
    } else if (c == '%') {
      scale *= 100;
    }
  }
  // For '$', "12" becomes 1200, "12.5" is 125 with scale 10 and becomes 1250, and "12.345" is
  // 12345 with scale 1000 and becomes 1234.
  if (hasImpliedDecimals(kind)) {
    if (scale == 0 || scale == 1)
      value *= 100;
    else if (scale >= 100)
      value /= scale / 100;
    else if (scale == 10)
      value *= 10;
  }
  return negative ? int32_t(0u - value) : int32_t(value);
}

}  // namespace editor
