// The forms list of the editor: page 17 of the screen library, filled with
// the titles of the forms in the library.
#pragma once

namespace editor {

constexpr int kFormsListPage = 17;
constexpr int kFormsListFixedItems = 3;

// Puts one form per item after the fixed ones, in forms-list order: every
// form in the library but the depreciation detail view, class 3 when the
// return holds copies of it, class 2 otherwise, all selectable. Items left
// over become blank and unselectable. Returns the number of forms listed.
int fillFormsList();

// The form shown by an item of the list, 0 for a fixed or blank item.
int formOfListItem(int item);

}  // namespace editor
