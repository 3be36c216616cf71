// Commands of the form editor that other subsystems own (saving, the file
// utilities, the set-up menu, printing, the client letters). The frame sets
// them before it opens the editor; a command that is not set sounds the bell.
#pragma once

namespace editor {

struct EditorCommands {
  int (*saveReturn)() = nullptr;      // the Save screen: 1 saved, 0 not saved
  void (*fileUtilities)() = nullptr;  // the return directory's utilities
  void (*setupMenu)() = nullptr;      // the set-up menu
  int (*printReturn)() = nullptr;     // the print menu and the return in memory printed
  void (*lettersMenu)() = nullptr;    // the client letters (F3)
};

EditorCommands& editorCommands();

}  // namespace editor
