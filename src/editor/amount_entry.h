// Amount texts as typed into a line, converted to stored values.
#pragma once
#include <cstdint>

namespace editor {

// Converts an amount text for a field of the given kind letter. '-' or '('
// makes it negative; the kinds with two implied decimals ('$', '%', 'Z',
// '@', 'X') are scaled to hundredths, decimals past the second cut.
int32_t readAmount(const char* text, char kind);

}  // namespace editor
