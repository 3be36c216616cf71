/*
 * Maps kind codes to letters and back through one string, in which a letter's position is its
 * code, and derives a value's storage size from the letter.
 */
#include "forms/kinds.h"

namespace forms {
namespace {
constexpr char kLetters[] = "ABYIN$%Z@X";
constexpr int kKinds = 10;
}  // namespace

char kindLetter(uint8_t typeCode) {
  const int code = typeCode & 0x0F;
  return code < kKinds ? kLetters[code] : 'X';
}

uint8_t kindCode(char letter) {
  for (int code = 0; code < kKinds; ++code)
    if (kLetters[code] == letter) return uint8_t(code);
  return 0;
}

int kindStorageSize(uint8_t typeCode, int width) {
  switch (kindLetter(typeCode)) {
    // The extra byte holds the end zero.
    case 'A': return width + 1;
    case 'B':
    case 'Y': return 1;
    case 'I': return 2;
    default: return 4;
  }
}

}  // namespace forms
