#include "editor/amount_entry.h"

namespace editor {
namespace {

bool hasImpliedDecimals(char kind) {
  return kind == '$' || kind == '%' || kind == 'Z' || kind == '@' || kind == 'X';
}

}  // namespace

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
      scale *= 10;
    } else if (c == '.') {
      scale = 1;
    } else if (c == '%') {
      scale *= 100;
    }
  }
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
