// Field kinds: the letters the system names them by and their codes.
#pragma once
#include <cstdint>

namespace forms {

// Letter of a descriptor's kind (low four bits of typeCode); above 9 reads 'X'.
char kindLetter(uint8_t typeCode);
// Kind code of a letter; any other letter gives 0.
uint8_t kindCode(char letter);

// Bytes a value of this kind takes in a value block.
int kindStorageSize(uint8_t typeCode, int width);

}  // namespace forms
