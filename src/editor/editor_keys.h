// The keys of the form editor: its key context and what each key does.
#pragma once
#include "platform/keyboard.h"

namespace editor {

enum class EditorAction {
  NextLine, PreviousLine, LineBelow, FirstLine, LastLine,
  PreviousPage, NextPage, GoToPage,
  Help, Save, Letters, Recalculate, Menu, Support, Print, FormsList, Override, Leave,
  Calculator, CopyList, Summary, Setup, DeleteForms, FileUtilities,
  Bell,
};

// The action of a key as line entry returned it (negated for exit keys).
EditorAction editorAction(platform::KeyCode key);

// The page (1..12) that Alt-1 ... Alt-0, Alt-minus and Alt-equals name, 0
// for any other key.
int pageOfAltKey(platform::KeyCode key);

// The editor's key context: its ten labelled keys, its exit keys, paging.
void setEditorContext();

}  // namespace editor
