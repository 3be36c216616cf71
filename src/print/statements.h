// The attached statements and summaries of a print run: everything whose
// detail does not fit on the forms, printed where the print order holds
// the statements.
#pragma once

namespace print {

// The statements of the return in memory, in their fixed order: the
// dependents, the lists behind "See Statement" lines, the continuation of
// Schedule E, the Form 8582 worksheets, the depreciation statement, every
// other selected list, and the W-2, W-2P and W-2G summaries.
void PrintStatements();

// The overflow flags of the Form 8582 worksheets 1 to 5: set while the
// form prints when a worksheet has more activities than its rows.
bool& worksheetOverflow(int worksheet);
void clearWorksheetOverflow();

}  // namespace print
