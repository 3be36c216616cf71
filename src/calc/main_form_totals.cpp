#include "calc/main_form_totals.h"

#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/per_copy_results.h"
#include "fields/f1040.h"
#include "fields/f8606.h"
#include "forms/add_copies.h"
#include "forms/form_values.h"
#include "summary_area.h"

namespace calc {

MainFormTotals& mainFormTotals() {
  static MainFormTotals totals;
  return totals;
}

Owners ownersOf(int form, int ownerEntry, int arrayCount) {
  Owners o;
  for (int k = 1, n = copiesOf(form, arrayCount); k <= n; ++k)
    (personOf(copyMark(ownerEntry, k)) == kTaxpayer ? o.you : o.spouse) = true;
  return o;
}

// 25 % of the premiums, at most the self-employment earnings: both persons'
// earned income less the wages, and less the deductions that the earnings
// already carry, one-half of the self-employment tax and Keogh and SEP.
Amount SelfEmployedHealthDeduction() {
  namespace f = forms::f1040;
  const f::Values form;
  const Amount earnings = form.amount(f::earnedYou) + form.amount(f::earnedSpouse) - form.amount(f::line7) -
                          form.amount(f::line25) - form.amount(f::line27);
  return std::max(std::min(ApplyRate(form.amount(f::healthPremiums), figures::kHealthInsuranceRate), earnings),
                  Amount(0));
}

void attachForm8606() {
  const MainFormTotals& t = mainFormTotals();
  const Owners ira = ownersOf(forms::f8606::kFormNumber, summary::f8606Owner, summary::f8606OwnerCount);
  // Each person separately, so that a couple gets both copies in one run.
  if (t.nondeductibleIra[kTaxpayer] > 0 && !ira.you) forms::addRequiredCopy(forms::f8606::kFormNumber);
  if (t.nondeductibleIra[kSpouse] > 0 && !ira.spouse) forms::addRequiredCopy(forms::f8606::kFormNumber);
}

}  // namespace calc
