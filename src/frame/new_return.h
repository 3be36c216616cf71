// Starting, loading and reopening the return in the form editor.
#pragma once

namespace frame {

// The return's commands that the editor reaches through the frame (saving,
// the file utilities, the set-up menu).
void setEditorCommands();

// An empty return on main form 1 or 37, opened in the form editor.
void newReturn(int mainForm);

// Return menu '1', 'A': the work-file check, the return cleared, a new
// return. False when the work file is not ready (its message is shown).
bool startNewReturn(int mainForm);

// Return menu '2': the work-file check, the return cleared, a return picked
// and loaded (recalculated when its file asks for it) and opened. 1 when it
// was opened; 27 when the list was shown and left or the load failed (the
// screen needs painting again); 0 when the work file was not ready or there
// was nothing to list (the message is on an untouched screen).
int loadReturn();

// Opens copy 0 of the return in memory in the form editor.
void editReturn();

}  // namespace frame
