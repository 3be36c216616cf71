// The screen-text libraries: menus, dialogs and fixed screens are pages of
// the screen form 0, read from the library file in use.
#pragma once

namespace ui {

// Makes the named file the library in use and loads its layout: 1 loaded,
// 0 the file could not be read (message 0 shown).
int selectScreenLibrary(const char* fileName);

// Paints the text items of a page of a form (the screen form or a tax form).
void paintTexts(int form, int page);

// The page's texts when asked, then its fields with their values and marks.
void paintPage(int form, int page, bool withTexts);

}  // namespace ui
