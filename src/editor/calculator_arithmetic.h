// The calculator's arithmetic: one step of the adding machine on the
// running result, in cents, within the limits the forms can hold.
#pragma once
#include "calc/arithmetic.h"

namespace editor {

constexpr int kCalcEntryWidth = 10;
// Results the calculator accepts, in cents (999,999.99 and -99,999.99).
constexpr calc::Amount kCalcHighest = 99999999;
constexpr calc::Amount kCalcLowest = -9999999;

// The entry line read as dollars: leading blanks skipped, an optional minus
// (a recalled negative memory), digits with an optional point; reading stops
// at any other character. In cents, fractions of a cent kept.
double calcEntryCents(const char* entry);

// Applies `op` ('+', '-', '*', '/') with the entry line `entry`
// (kCalcEntryWidth characters) to `result` and blanks the entry line. A
// division by zero leaves the result; a result beyond the limits shows
// message 42 and leaves it too. Fractions of a cent round half up.
calc::Amount calcApply(char op, char* entry, calc::Amount result);

// The entry line blanked: kCalcEntryWidth spaces and the terminator.
void blankCalcEntry(char* entry);

}  // namespace editor
