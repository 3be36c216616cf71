// Form 3903: the moving expense deduction for Schedule A, when the move
// meets the distance test or is an armed-forces move.
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/tax_function.h"
#include "fields/f3903.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"

namespace calc {

namespace mv = forms::f3903;
namespace fig = figures;

void Form3903(int) {
  forms::swapValueBlock(mv::kFormNumber);
  mv::Values form;
  const int16_t added = form.computeCount(mv::line3, int16_t(form.count(mv::line1) - form.count(mv::line2)));
  const bool qualifies = added >= fig::kMovingDistanceMiles || form.mark(mv::armedForces) == 'Y';
  if (!qualifies) {
    // The entries stay for when the test is met; nothing is deductible
    // (a line the user typed over keeps its figure).
    for (auto line : {mv::line7, mv::line8, mv::line12, mv::line13, mv::line16, mv::line17, mv::line18, mv::line19})
      form.computeAmount(line, 0);
    return;
  }
  const bool separate = MainFilingStatus() == '3';
  const Rate mealsRate = fig::kWhole - fig::kMealsReduction;

  // Direct costs: household goods and the trip, meals at 80 %.
  const Amount meals = form.computeAmount(mv::line7, ApplyRate(form.amount(mv::line6), mealsRate));
  const Amount travel = form.computeAmount(mv::line8, form.amount(mv::line5) + meals);

  // Indirect costs: house hunting and temporary quarters, then the sale and
  // purchase expenses, each within its limit.
  const Amount quartersMeals = form.computeAmount(mv::line12, ApplyRate(form.amount(mv::line11), mealsRate));
  const Amount quarters =
      form.computeAmount(mv::line13, form.amount(mv::line9) + form.amount(mv::line10) + quartersMeals);
  const Amount limitedQuarters = form.computeAmount(
      mv::line16, std::min(quarters, separate ? fig::kHouseHuntingLimitSeparate : fig::kHouseHuntingLimit));
  const Amount indirect =
      form.computeAmount(mv::line17, limitedQuarters + form.amount(mv::line14) + form.amount(mv::line15));
  const Amount limitedIndirect = form.computeAmount(
      mv::line18, std::min(indirect, separate ? fig::kIndirectMovingLimitSeparate : fig::kIndirectMovingLimit));

  // Its place is the summary area's result for Schedule A.
  form.computeAmount(mv::line19, form.amount(mv::line4) + travel + limitedIndirect);
}

}  // namespace calc
