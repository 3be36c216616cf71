// The override switch (F9) of a computed line.
#pragma once

namespace editor {

// On field `field` of the selected form's tables: when the screen shows 'C'
// or 'O' three columns left of it, flips the override mark of its line link
// and writes 'C' (calculated, attrText) or 'O' (overridden, attrTitle) there.
// Any other line is left alone. The caller repaints the values.
void toggleOverride(int field);

}  // namespace editor
