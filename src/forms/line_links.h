// The line links that name supporting copies, rebuilt from the copies'
// parent fields once copies have moved to new indexes.
#pragma once

namespace forms {

// For every copy from 1 to lastCopyIndex, points the parent copy's links at
// parentLine and parentLine2 to the copy's index (activating each parent
// copy on the way). Of several copies on one line the highest index wins; an
// override mark on the line stays.
void rebuildLineLinks();

}  // namespace forms
