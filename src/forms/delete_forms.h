// Removing copies from the return: the marked copies of the copy list and
// every copy that supports them, their values and summary entries, then the
// copy table packed and the line links rebuilt.
#pragma once
#include <cstdint>
#include <functional>
#include <span>

namespace forms {

constexpr char kDeleteMark = '+';

// marks[i] is the mark of list position i ('+' = marked), listCopy[i] the
// copy index it names; position 0 is the main copy. `confirmed` is asked
// once something other than the main copy is marked; deletes only when it
// answers true. 1 when something was deleted (the caller recalculates the
// return), else 0; message 9 when the main copy is marked.
int deleteMarkedForms(std::span<const char> marks, std::span<const uint8_t> listCopy,
                      const std::function<bool()>& confirmed);

// Removes copy `copy` and, first, every copy that supports it: values
// cleared, parent lines and their links emptied, the form's chain and
// sequences closed up. The slots are only marked empty.
void deleteCopy(int copy);

// Removes the empty slots of the copy table, fixes every copy index that
// refers past them and rebuilds the line links.
void packCopies();

}  // namespace forms
