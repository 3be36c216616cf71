// The checks of fill-in screens, run on a field of the screen form after its
// value is stored. A failed check has shown its message; the cursor stays.
#pragma once

namespace ui {

// `field` is an index into the screen form's fields, `page` the page shown.
bool checkFillInField(int page, int field);

}  // namespace ui
