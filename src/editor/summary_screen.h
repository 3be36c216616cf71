// The summary screen of the form editor (Alt-T, or item 6 of its menu).
#pragma once

namespace editor {

// Shows the return's totals, from total income to the refund or the amount
// owed, on the summary page of the third screen library until a key is
// pressed; the first library is in use again afterwards.
void summaryScreen();

}  // namespace editor
