// Dates typed into a line: eight characters MM-DD-YY.
#pragma once

namespace editor {

constexpr int kEntryDateWidth = 8;

// A field of `width` characters read as a date (narrower fields read as if
// padded with spaces). Accepted: "See Stmt", an entirely blank field, or no
// space at all with month 1-12, day 1-31 and year 1-99. The separators are
// not checked, nor the days of the month.
bool isEntryDate(const char* text, int width);

// The year (characters 7-8) of a date field, 0 when they are not two digits.
int entryDateYear(const char* text, int width);

}  // namespace editor
