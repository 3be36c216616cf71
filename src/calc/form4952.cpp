// Form 4952: investment interest deductible on Schedule A, limited by the
// net investment income; the rest is carried forward.
#include <algorithm>

#include "calc/form_routines.h"
#include "fields/f4952.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"

namespace calc {

namespace ii = forms::f4952;

void Form4952(int) {
  forms::swapValueBlock(ii::kFormNumber);
  ii::Values form;
  const Amount total = form.computeAmount(ii::line3, form.amount(ii::line1) + form.amount(ii::line2));
  const Amount netInvestmentIncome = form.amount(ii::line4);
  form.computeAmount(ii::line5, std::max<Amount>(total - netInvestmentIncome, 0));
  // Its place is the summary area's result for Schedule A.
  form.computeAmount(ii::line6, std::min(total, netInvestmentIncome));
}

}  // namespace calc
