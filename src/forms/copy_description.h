// The description a copy shows in the copy lists (a business name, a
// payer), taken from one of its own fields or of a related copy.
#pragma once

namespace forms {

// Refreshes copy `copy`'s description from its description source, for form
// types with a copy limit of 2 or more; the copy's values must be the
// active ones of its form.
void refreshDescription(int form, int copy);

}  // namespace forms
