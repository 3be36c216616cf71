// The values of the current form type: the working-area swap between form
// types and emptying a form.
#pragma once

namespace forms {

// Makes `form` the occupant of the working area: the previous occupant's
// block goes back to its home and the form's block comes in from its home.
void swapValueBlock(int form);

// Empties every field of the form's current layout and every line link.
// Forms 49..51 (views on the summary area) are left alone.
void clearFormValues(int form);

}  // namespace forms
