// The tax status line of the form editor: tax, overpayment or
// amount owed, and the bracket, on row 24.
#pragma once

namespace calc {

// Clears the message area of row 24 and writes at column 1, in the
// message-line attribute, "TAX = " and line 53, then " OVERPD= " and line 61
// when that is positive, else " OWE = " and line 64, then " BRACKET = ", the
// bracket of the last tax computation with one decimal and "%". Amounts of
// zero show as blanks. Reads the main block, shared by Form 1040 and 1040A.
void ShowTaxStatus();

}  // namespace calc
