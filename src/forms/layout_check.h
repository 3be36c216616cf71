// The form library and the screen-text files held to what was compiled for
// them: every layout's pages, field count and fields (kind, emphasis,
// protection, width, supporting form, line code), and the form list's copy
// limits. A damaged or cut file must not pass for a smaller or different
// form: its blanks would be taken for amounts, its pages would be missing.
#pragma once

#include "forms/model.h"
#include "layout_shapes.h"

namespace forms {

// Whether a parsed layout (its catalogue record and tables) is the shape.
bool matchesShape(const FormCatalogEntry& entry, const LayoutTables& tables, const LayoutShape& shape);

// Whether the layout just read into the form's tables (for form 0, the
// current screen-text file's) is the one compiled for it; true for a form
// or file nothing was compiled for.
bool layoutAsCompiled(int form);

// After a layout that did not hold: the form's tables count no page, field
// or text, so nothing of the read is shown or bound.
void forgetLayout(int form);

// Start-up, after the catalogue: the form list's copy limits, every layout
// of the form library and every screen-text file there is (each from the
// current directory, else from B:). false when any of them is not as
// compiled; true marks the libraries checked, so later reads are held to
// the same.
bool librariesAsCompiled();

}  // namespace forms
