// The kept copies made to fit this year's return: one main form first, every
// other copy after the copy it supports, no form type with more copies than
// this year allows, sequence numbers and chains as the main program's loader
// rebuilds them. What does not fit is dropped with what hangs on it.
#pragma once
#include <string>
#include <vector>

#include "convert/copy_table.h"

namespace convert {

struct FitResult {
  bool hasMainForm = true;          // false: the first kept copy is no main form
  std::vector<std::string> notes;   // one line per copy left out, for the screen
};

// Works on the selected, compacted copies (prior-year form numbers).
FitResult fitCopies(std::vector<ConvertedCopy>& copies, const ConversionTables& tables);

}  // namespace convert
