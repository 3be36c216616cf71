/*
 * Gives a kind's storage size and its code, the letter's position in kLetters.
 */
#include "kevdata/source_model.h"

#include <cstring>

namespace kevdata {

int kindSize(char kind, int width) {
  switch (kind) {
    case 'A': return width + 1;
    case 'B':
    case 'Y': return 1;
    case 'I': return 2;
    default: return 4;
  }
}

int kindCode(char kind) {
  static const char kLetters[] = "ABYIN$%Z@X";
  const char* p = std::strchr(kLetters, kind);
  // strchr also finds the closing zero, hence the test of kind.
  return p && kind ? int(p - kLetters) : 0;
}

}  // namespace kevdata
