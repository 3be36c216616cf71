// The summaries of the wage and withholding statements (for the
// preparer's files, not filed) and the depreciation statement.
#pragma once

namespace print {

// Each is printed when a copy of its form is selected: true when it printed.
bool printW2Summary();
bool printW2pSummary();
bool printW2gSummary();

// The asset entries, twenty to a page (at most forty): true when printed.
bool printDepreciationStatement();

}  // namespace print
