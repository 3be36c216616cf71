// Adding copies to the return: on a line the user asks support for, and on
// behalf of the calculation where the attach table says.
#pragma once

namespace forms {

// Picker and add results besides a copy index.
constexpr int kCopyCancelled = -1;
constexpr int kCopyRefused = -2;

// Attaches a new copy of `form` to line `line` of copy `parentCopy` (whose
// layout is current). The new copy index, or kCopyRefused after the message
// of the refusal.
int addSupportingCopy(int form, int parentCopy, int line);

// Adds a copy of `form` to the lines the attach table gives, adding the
// parent form first when it has no copy; the new copy's values are empty and
// the form current before the call is current again after it. The new copy
// index, or kCopyRefused (the copy table or the chain is full, the form is at
// its copy limit, or nothing in the return can hold it).
int addRequiredCopy(int form);

// A line code as a copy record keeps it: at most 3 characters, three spaces
// when the line has none.
void setCopyLineCode(char (&target)[4], const char* code);

}  // namespace forms
