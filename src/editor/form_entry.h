// Preparing a copy of a form for entry, when the editor opens it.
#pragma once

namespace editor {

// On the current layout of `form`, with `copy` the copy index being opened:
// the taxpayer/spouse choice of Schedules C and SE, Form 2106, W-2 and W-2P
// is open only on a joint return (otherwise '1' and protected); Form 4562's
// statement note and its two assets-added marks are blanked; a line
// worksheet's heading names the parent form and the line it supports.
// Not for the worksheet views 49 to 51, which the editor binds instead.
void prepareFormEntry(int form, int copy);

}  // namespace editor
