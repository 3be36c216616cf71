// The form editor: one copy of a form shown page by page, its lines edited,
// and the commands of the function-key bar.
#pragma once

namespace editor {

// Edits copy `copy` until the user leaves it. 0 when the copy disappeared or
// its layout could not be loaded, otherwise 1. Supporting forms are edited
// in nested calls.
int editCopy(int copy);

}  // namespace editor
