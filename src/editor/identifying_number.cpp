/*
 * Tests a field's text in two stages: a copy cut or padded to 11 characters is held against the
 * special words and the blank rule, then the original text is scanned character by character.
 */
#include "editor/identifying_number.h"

#include <cstring>

namespace editor {
namespace {

// Each word is padded to 11 characters because the comparison covers the full width; a shorter
// entry would be read past its end.
constexpr const char* kSpecialWords[] = {
    "APPLIED    ", "NRA        ", "DECEDENT   ", "REFUSED    ", "TAXEXEMPT  ", "EXEMPT     ",
    "UNABLE     ", "AMISH      ", "MENONITE   ", "SSA205(c)  ", "See Stmt   ",
};
constexpr int kBlankPrefix = 10;

struct NumberText {
  char c[kIdentifyingNumberWidth];
};

NumberText numberText(const char* text, int width) {
  NumberText n;
  std::memset(n.c, ' ', sizeof n.c);
  // A negative width counts as 0, which leaves the copy all blank and so accepted.
  const int take = width < kIdentifyingNumberWidth ? (width > 0 ? width : 0) : kIdentifyingNumberWidth;
  std::memcpy(n.c, text, size_t(take));
  return n;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool isSpecialWord(const NumberText& n) {
  for (const char* word : kSpecialWords) {
    bool same = true;
    // Both sides are raised, since the table itself holds lower-case letters.
    for (int i = 0; i < kIdentifyingNumberWidth && same; ++i) same = upper(n.c[i]) == upper(word[i]);
    if (same) return true;
  }
  return false;
}

bool isBlank(const NumberText& n) {
  for (int i = 0; i < kBlankPrefix; ++i)
    if (n.c[i] != ' ') return false;
  return true;
}

}  // namespace

bool isIdentifyingNumber(const char* text, int width) {
  const NumberText n = numberText(text, width);
  if (isSpecialWord(n) || isBlank(n)) return true;
  for (int i = 0; i < width; ++i) {
    const char c = text[i];
    if (c != ' ' && c != '-' && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

}  // namespace editor
