// Line entry: editing the value of one field of the selected form's layout
// on the screen, in an edit buffer read back from the screen.
#pragma once
#include <cstdint>

#include "platform/keyboard.h"

namespace editor {

// Edits field `field` of the tables forms::selection() points at. Returns
// the navigation key that ended the entry, the negated key code of an exit
// key of the key context, or Tab when a full field moved on (auto-advance).
// A changed buffer is stored into the field's storage by its kind.
platform::KeyCode lineEntry(int field);

// A line whose supporting copy fills it, not overridden: it takes no typing.
bool filledBySupportingForm(uint8_t link);

// Typing over existing characters (off) or pushing them right (on); kept
// between lines and editors.
bool& insertMode();
// "INS" at row 24, column 65 while insert mode is on, blanks when off.
void showInsertMode();

// `flag` is the options record's autoAdvance ('Y' or 'N'); null forgets it.
// Without a flag a full field does not move on.
void useAutoAdvanceFlag(const char* flag);

}  // namespace editor
