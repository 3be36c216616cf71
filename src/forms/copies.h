// Walking the copies of one form type.
#pragma once

namespace forms {

// Copy index of the n-th copy (from 1) of a form type: copy 0 for the main
// forms, otherwise the n-th link of the chain from the form's firstCopy.
int nthCopy(int form, int n);

}  // namespace forms
