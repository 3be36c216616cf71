// This year's forms as the main program's loader will see them: the field
// count, kinds and widths of each layout and the copy limit of each form
// type, compiled from the same sources as the form library.
#pragma once
#include <cstdint>
#include <string>

namespace convert {

struct ThisYearField {
  char kind;    // kind letter: A B Y I or a 32-bit kind
  int width;
};

// 0 for a form without a layout.
int fieldCount(uint8_t form);
// Only for field < fieldCount(form).
ThisYearField fieldOf(uint8_t form, int field);
// At least 1: the copies of the form type one return can hold.
int copyLimit(uint8_t form);
std::string formTitle(uint8_t form);

// Kind letter of a type code (its low four bits); above 9 reads 'X'.
char kindLetterOf(uint8_t typeCode);
// Storage of a value by kind letter: text, mark or box, count, amount.
bool sameStorage(char savedKind, char layoutKind);

}  // namespace convert
