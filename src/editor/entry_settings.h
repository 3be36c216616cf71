// The program option that the entry rules follow. The frame points it at the
// flag of its options record once at start-up, so changes from the set-up
// screens and the calculator's switch are seen at the next entry.
#pragma once

namespace editor {

// `flag` is the options record's roundToDollars ('Y' or 'N'); null forgets it.
void useRoundToDollarsFlag(char* flag);

// True when amounts are rounded to whole dollars on entry. Without a flag
// (before start-up) nothing is rounded.
bool roundingToDollars();

}  // namespace editor
