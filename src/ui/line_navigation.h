// Moving between the lines of a form's current layout: the fields of a page,
// in field order, skipping protected fields.
#pragma once

namespace ui {

// The first and last unprotected field of the page; -1 when the page has none.
int firstLine(int form, int page);
int lastLine(int form, int page);

// Tab and Enter: the next unprotected field, wrapping from the form's last
// field to field 0; a result off the page gives the page's first line.
int nextLine(int form, int page, int line);
// Shift-Tab and Up: the previous unprotected field; before field 0 or off
// the page, the page's last line.
int previousLine(int form, int page, int line);
// Down: the next unprotected field on another screen row; when there is none
// after it on the page, the page's first line.
int lineBelow(int form, int page, int line);

// PgDn and PgUp: the next and previous page, wrapping between 1 and the
// form's last page.
int nextPage(int form, int page);
int previousPage(int form, int page);

// The page whose field range holds the line (at most the last page).
int pageOfLine(int form, int line);

}  // namespace ui
