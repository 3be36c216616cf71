// The word dictionary of the screen texts: bytes 127-175 stand for common
// words of the forms.
#pragma once
#include <cstdint>
#include <string>

namespace ui {

// The word of a byte; a byte without a word gives itself as a one-character text.
std::string expandWord(uint8_t byte);

// True when the byte stands for a word.
bool isWordCode(uint8_t byte);

}  // namespace ui
