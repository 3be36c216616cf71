// Amount texts as typed into a line, converted to stored values.
#pragma once
#include <cstdint>

namespace editor {

// Converts an amount text for a field of the given kind letter. '-' or '('
// makes it negative; the kinds with two implied decimals ('$', '%', 'Z',
// '@', 'X') are scaled to hundredths, decimals past the second cut.
int32_t readAmount(const char* text, char kind);

// The kinds stored as a 32-bit value read by readAmount: 'N' and the kinds
// with two implied decimals.
bool isAmountKind(char kind);
// Whether readAmount of the text gives the amount the text says, not one
// wrapped round the 32-bit range.
bool amountFits(const char* text, char kind);

}  // namespace editor
