// Form 3903: the moving expense deduction for Schedule A, when the move
// meets the distance test or is an armed-forces move.
#include <algorithm>

#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
#include "form_fields.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace mv = forms::f3903;
namespace f = forms::f1040;

constexpr int kDistanceTestMiles = 34;        // the new workplace more than 34 miles farther
constexpr Rate kMealsRate = 8000;             // 80 % of meals
constexpr Amount kHouseHuntingLimit = 150000;  // $1,500 ($750 for a separate return)
constexpr Amount kIndirectLimit = 300000;      // $3,000 ($1,500 for a separate return)

}  // namespace

void Form3903(int) {
  forms::swapValueBlock(mv::kFormNumber);
  FormLines form(mv::kFormNumber);
  const int16_t added = form.computeCount(mv::line3, int16_t(form.count(mv::line1) - form.count(mv::line2)));
  const bool qualifies = added > kDistanceTestMiles || form.mark(mv::armedForces) == 'Y';
  if (!qualifies) {
    // The entries stay for when the test is met; nothing is deductible.
    for (int line : {mv::line7, mv::line8, mv::line12, mv::line13, mv::line16, mv::line17, mv::line18, mv::line19})
      form.setAmount(line, 0);
    return;
  }
  const bool separate = FormLines(f::kFormNumber).mark(f::filingStatus) == '3';

  // Direct costs: household goods and the trip, meals at 80 %.
  const Amount meals = form.computeAmount(mv::line7, ApplyRate(form.amount(mv::line6), kMealsRate));
  const Amount travel = form.computeAmount(mv::line8, form.amount(mv::line5) + meals);

  // Indirect costs: house hunting and temporary quarters, then the sale and
  // purchase expenses, each within its limit.
  const Amount quartersMeals = form.computeAmount(mv::line12, ApplyRate(form.amount(mv::line11), kMealsRate));
  const Amount quarters =
      form.computeAmount(mv::line13, form.amount(mv::line9) + form.amount(mv::line10) + quartersMeals);
  const Amount limitedQuarters =
      form.computeAmount(mv::line16, std::min(quarters, separate ? kHouseHuntingLimit / 2 : kHouseHuntingLimit));
  const Amount indirect =
      form.computeAmount(mv::line17, limitedQuarters + form.amount(mv::line14) + form.amount(mv::line15));
  const Amount limitedIndirect =
      form.computeAmount(mv::line18, std::min(indirect, separate ? kIndirectLimit / 2 : kIndirectLimit));

  // Its place is the summary area's result for Schedule A.
  form.computeAmount(mv::line19, form.amount(mv::line4) + travel + limitedIndirect);
}

}  // namespace calc
