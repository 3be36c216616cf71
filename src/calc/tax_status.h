// The tax status line of the form editor: tax, overpayment or
// amount owed, and the bracket, on row 24.
#pragma once
#include <string>

namespace calc {

// "TAX = " and line 53, then " OVERPD= " and line 61 when that is positive,
// else " OWE = " and line 64, then " BRACKET = ", the bracket of the last tax
// computation with one decimal and "%". Amounts of zero show as blanks.
// Reads the main block, shared by Form 1040 and 1040A.
std::string TaxStatusText();

// Hands the text to the installed display (calc/recalculation.h), which
// puts it at column 1 of row 24.
void ShowTaxStatus();

}  // namespace calc
