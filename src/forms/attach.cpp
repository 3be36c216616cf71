/*
 * Follows attach table rows from a form up through its parents until the main form is reached, and
 * takes a new copy's parent and lines from the rows that get there.
 */
#include "forms/attach.h"

#include "form_bindings.h"
#include "forms/model.h"

namespace forms {
namespace {

constexpr uint8_t kTableEnd = 255;
// Support chains are at most 10 deep; a longer path means a loop in the table.
constexpr int kMaxDepth = 16;

// Tries each row of the form, so one dead-end parent does not rule out another; the depth limit
// turns a loop into false instead of endless recursion.
bool applies(int form, int mainForm, int depth) {
  if (depth > kMaxDepth) return false;
  for (const AttachRow* row = kAttachTable; row->form != kTableEnd; ++row) {
    if (row->form != form) continue;
    if (row->parent == mainForm || applies(row->parent, mainForm, depth + 1)) return true;
  }
  return false;
}

bool rowApplies(const AttachRow& row, int mainForm) {
  return row.parent == mainForm || applies(row.parent, mainForm, 1);
}

}  // namespace

int returnMainForm() { return model().copies[0].form; }

bool hasApplicableRow(int form, int mainForm) { return applies(form, mainForm, 0); }

ParentLines findParentLines(int form, int askingLine, int mainForm) {
  ParentLines lines;
  for (const AttachRow* row = kAttachTable; row->form != kTableEnd; ++row) {
    if (row->form != form || !rowApplies(*row, mainForm)) continue;
    // Table order matters: the first applicable row fixes parent and first line, later ones move
    // only the last line. Fields 12, 14 and 20 give 12 and 20.
    if (!lines.fromTable) {
      lines.fromTable = true;
      lines.parentForm = row->parent;
      lines.firstLine = row->field;
    }
    lines.lastLine = row->field;
  }
  if (!lines.fromTable) lines.firstLine = lines.lastLine = askingLine;
  return lines;
}

ParentLines findParentLines(int form, int askingLine) {
  return findParentLines(form, askingLine, returnMainForm());
}

}  // namespace forms
