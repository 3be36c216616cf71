/*
 * Reads the filing status through the Form 1040 field, which serves for both main forms.
 */
#include "editor/filing_status.h"

#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "forms/form_values.h"

namespace editor {

// If the offsets differed, filingStatus would read the wrong byte for a Form 1040A return.
static_assert(forms::f1040::filingStatus.place.region == forms::Region::Block &&
                  forms::f1040A::filingStatus.place.offset == forms::f1040::filingStatus.place.offset,
              "both main forms keep the filing status at one place of the main block");

char filingStatus() { return forms::f1040::Values().mark(forms::f1040::filingStatus); }

}  // namespace editor
