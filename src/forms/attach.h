// Which lines of which parent forms a supporting form attaches to, as the
// attach table gives them for the return's main form.
#pragma once

namespace forms {

// The main form of the return in memory (copy 0's form).
int returnMainForm();

// A form has an applicable row when a row's parent is the main form or a
// form that itself has an applicable row.
bool hasApplicableRow(int form, int mainForm);

struct ParentLines {
  bool fromTable = false;   // false: no applicable row, the asking line serves
  int parentForm = 0;       // parent of the first applicable row (0 when none)
  int firstLine = 0;        // parentLine of a new copy
  int lastLine = 0;         // parentLine2 of a new copy
};

// The parent lines of a new copy of `form`: first and last applicable rows,
// or `askingLine` for both when none applies.
ParentLines findParentLines(int form, int askingLine, int mainForm);
ParentLines findParentLines(int form, int askingLine);

}  // namespace forms
