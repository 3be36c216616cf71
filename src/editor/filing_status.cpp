#include "editor/filing_status.h"

#include "form_fields.h"
#include "forms/model.h"

namespace editor {

static_assert(forms::f1040::filingStatus.place.region == forms::Region::Block &&
                  forms::f1040A::filingStatus.place.offset == forms::f1040::filingStatus.place.offset,
              "both main forms keep the filing status at one place of the main block");

char filingStatus() { return char(forms::model().mainBlock[forms::f1040::filingStatus.place.offset]); }

}  // namespace editor
