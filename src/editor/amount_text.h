// The typed text of an amount line brought into the fixed form that
// readAmount converts.
#pragma once

namespace editor {

// `text` is the edit buffer of a '$', '%', '@', 'X' or 'Z' field: `width`
// characters (the terminator behind them is left alone). The text is
// right-aligned; 'X' keeps whole units and ends in a point, the other kinds
// end in two decimals (further decimals are cut). A text that cannot move
// far enough to the left becomes all '*' (the value 0). When amounts are
// rounded to whole dollars (entry settings), '$' and 'Z' texts are rounded
// half away from zero. An empty '$', '%' or 'X' field stays empty.
void normaliseAmountText(char* text, int width, char kind);

}  // namespace editor
