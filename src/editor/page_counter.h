// The heading of a form page: the form's title on row 1 and the page
// counter on row 24.
#pragma once
#include <string>

namespace editor {

// "PG nn of nn": the page and the form's last page, each right-aligned in two
// places.
std::string pageCounterText(int page, int lastPage);

// Writes the page counter at row 24, column 69, in attrKeyNumber.
void drawPageCounter(int page, int lastPage);

// The column that centres a title on row 1.
int titleColumn(const char* title);

// Writes the title centred on row 1 in attrTitle.
void drawFormTitle(const char* title);

}  // namespace editor
