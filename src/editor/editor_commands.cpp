/*
 * Holds the single command table, built on the first call and shared by reference.
 */
#include "editor/editor_commands.h"

namespace editor {

EditorCommands& editorCommands() {
  static EditorCommands commands;
  return commands;
}

}  // namespace editor
