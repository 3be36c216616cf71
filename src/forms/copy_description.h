// The description a copy shows in the copy lists (a business name, a
// payer), taken from one of its own fields or of a related copy.
#pragma once
#include <string_view>

namespace forms {

// Refreshes copy `copy`'s description from its description source, for form
// types with a copy limit of 2 or more; the copy's values must be the
// active ones of its form.
void refreshDescription(int form, int copy);

// Sets the description of copy k of `form` to a fixed text ("Your SE"),
// padded with blanks; nothing when the form has no copy k.
void setCopyDescription(int form, int k, std::string_view text);

}  // namespace forms
