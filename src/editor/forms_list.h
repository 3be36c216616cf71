// The forms list of the editor: page 17 of the screen library, filled with
// the titles of the forms in the library.
#pragma once
#include "screen_fields.h"

namespace editor {

constexpr int kFormsListFixedItems = 3;

// Puts one form per item after the fixed ones, in forms-list order: every
// form in the library but the depreciation detail view, class 3 when the
// return holds copies of it, class 2 otherwise, all selectable. Items left
// over become blank and unselectable. Returns the number of forms listed.
int fillFormsList();

// The form shown by an item of the list, 0 for a fixed or blank item.
int formOfListItem(int item);

// Whether the return can hold a copy of the form: 0 when it can, else the
// message that says why not (23 a main form the return is not on, 25 a form
// the attach table has no row for, 27 no row leads to the return's main
// form).
int attachCheck(int form);

// F8: the list until Esc or F10; a chosen form is added or its copy edited.
void formsList();

}  // namespace editor
