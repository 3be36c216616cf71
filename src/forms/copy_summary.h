// The entries that multi-copy forms keep per copy in the summary area, and
// the passive-activity worksheet rows of the rental and partnership pages.
#pragma once

namespace forms {

// Moves the per-copy entries of `form` from element `from` to element `to`
// (elements count from 0; element k belongs to the copy of sequence k + 1),
// emptying element `from`. Worksheet rows move by the form's row count.
void movePerCopyEntries(int form, int from, int to);

// Empties element `element` of the form's per-copy arrays (not its
// worksheet rows).
void clearPerCopyEntries(int form, int element);

// Empties the worksheet rows of element `element` of the form.
void clearWorksheetRows(int form, int element);

// Whether the form registers passive activities in the worksheet rows.
bool hasWorksheetRows(int form);

}  // namespace forms
