// The copy list of the return (Alt-R): every copy, grouped by form in
// forms-list order, with marks; the editor opens the first marked copy, and
// deleting forms removes the marked ones.
#pragma once
#include <cstdint>
#include <vector>

namespace editor {

// The copy indexes in list order: by form in forms-list order, within a form
// along its chain; the main copy first.
std::vector<uint8_t> copyListOrder();

// Shows the list and lets the user mark rows. 1 after Enter (when nothing is
// marked, the row under the bar is marked), 0 after Esc or F10. marks[i] is
// '+' or ' ' for list position i.
int markCopies(const std::vector<uint8_t>& order, std::vector<char>& marks);

// Alt-R: the list, then the first marked copy edited.
void copyList();

// Alt-D: the list, the marked copies deleted after the question, the return
// recalculated. `open` holds the copies the editors are showing: each moves
// to its copy's new index, or becomes -1 when its copy was deleted.
void deleteForms(std::vector<int>& open);

}  // namespace editor
