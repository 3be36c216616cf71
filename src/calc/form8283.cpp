// Form 8283: one copy's noncash charitable contributions for Schedule A.
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "fields/f8283.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {

namespace g = forms::f8283;

void Form8283(int k) {
  forms::swapValueBlock(g::kFormNumber);
  g::Values form;
  // Section A: the fair market values of the items.
  Amount sectionA = 0;
  for (int row = 0; row < g::valueRows; ++row) sectionA += form.amount(g::value(row));
  sectionA = form.computeAmount(g::sectionATotal, sectionA);
  // Section B: the amount claimed, or the appraised value when none is.
  Amount sectionB = 0;
  for (int row = 0; row < g::sbDeductionRows; ++row) {
    const Amount claimed = form.amount(g::sbDeduction(row));
    sectionB += claimed != 0 ? claimed : form.amount(g::sbAppraised(row));
  }
  const Amount result = form.computeAmount(g::result, sectionA + sectionB);
  setCopyAmount(summary::f8283Result, k, result);
}

}  // namespace calc
