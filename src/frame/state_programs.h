// The state-program menu: starts the separate program of one of three
// state slots in place of this one, or edits the slots.
#pragma once
#include <string>

namespace frame {

// The menu of main-menu key 6.
void stateProgramMenu();

// The fill-in screen of the three slots (state code and directory each).
void editStatePrograms();

// The program path of a slot (1 to 3): its directory without spaces, a
// backslash when the directory as held is longer than three characters, the
// state code without spaces and "91.EXE".
std::string stateProgramPath(int slot);

// Writes the options and starts the slot's program in place of this one.
// Returns only when the start failed (message 17 or 4 shown).
void startStateProgram(int slot);

}  // namespace frame
