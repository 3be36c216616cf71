// Child and dependent care: Form 2441 on Form 1040 and Schedule 2 on Form
// 1040A figure the 1991 credit (Form 1040 line 41) and the part of the
// employer's dependent care benefits that stays taxable (a line beside line
// 7); the expense sheet lists more care providers for either of them.
#include <algorithm>
#include <cstdint>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "calc/tax_function.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/f2441.h"
#include "fields/f2441Exp.h"
#include "fields/sch2A.h"
#include "fields/w2.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace fig = figures;
namespace f = forms::f1040;
namespace s = summary;

// Both main forms keep the earned income and the adjusted gross income in
// the same places, so one reading serves either return.
static_assert(f::earnedYou.place.offset == forms::f1040A::earnedYou.place.offset &&
              f::earnedSpouse.place.offset == forms::f1040A::earnedSpouse.place.offset &&
              f::line31.place.offset == forms::f1040A::line16.place.offset);

constexpr Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }

struct MainFigures {
  bool joint;
  bool separate;
  Amount earnedYou, earnedSpouse, agi;
};
MainFigures mainFigures() {
  const f::Values main;
  const char status = MainFilingStatus();
  return {status == '2', status == '3', main.amount(f::earnedYou), main.amount(f::earnedSpouse),
          main.amount(f::line31)};
}

// The dependent care benefits of all W-2 copies (box 22).
Amount W2Benefits() {
  Amount total = 0;
  for (int k = 1, n = copiesOf(forms::w2::kFormNumber, s::w2DepCareCount); k <= n; ++k)
    total += copyAmount(s::w2DepCare, k);
  return total;
}

Amount ExpenseLimit(int persons) {
  if (persons >= 2) return fig::kCareLimitMorePersons;
  // Without a qualifying person there is nothing the credit can be for.
  return persons == 1 ? fig::kCareLimitOnePerson : 0;
}

Amount ExclusionLimit(const MainFigures& m) {
  return m.separate ? fig::kBenefitExclusionLimitSeparate : fig::kBenefitExclusionLimit;
}

// 30 % up to $10,000 of AGI, a point less for each $2,000 or part of it
// above, at least 20 %.
Rate CreditRate(Amount agi) {
  if (agi <= fig::kCareRateAgiStart) return fig::kCareRateHighest;
  const int64_t over = int64_t(agi) - fig::kCareRateAgiStart;
  const int64_t steps = (over + fig::kCareRateAgiStep - 1) / fig::kCareRateAgiStep;
  return Rate(std::max<int64_t>(fig::kCareRateHighest - steps * fig::kCareRateStep, fig::kCareRateLowest));
}

// Line 21's place is Form 1040's taxable dependent care benefits: a figure
// the user typed over there stays, as one typed over here does.
void TaxableBenefits(forms::f2441::Values& form, Amount taxable) {
  if (!f::Values{}.typedOver(f::taxableDcb)) form.computeAmount(forms::f2441::line21, taxable);
}

}  // namespace

void Form2441(int) {
  namespace d = forms::f2441;
  forms::swapValueBlock(d::kFormNumber);
  d::Values form;
  const MainFigures m = mainFigures();

  // Qualified expenses: the care providers' amounts, or the expense sheet's.
  const Amount paid = form.computeAmount(
      d::line2, form.amount(d::provider1Amount) + form.amount(d::provider2Amount) + form.amount(d::provider3Amount));
  const Amount expenses = form.computeAmount(d::expenses, paid);

  // Part III: dependent care benefits.
  form.computeAmount(d::w2Benefits, W2Benefits());
  const Amount benefits = form.computeAmount(d::line12, form.amount(d::w2Benefits));
  Amount excluded = 0;
  if (benefits > 0) {
    const Amount line14 = form.computeAmount(d::line14, notBelowZero(benefits - form.amount(d::line13)));
    const Amount line15 = form.computeAmount(d::line15, expenses);
    const Amount line16 = form.computeAmount(d::line16, std::min(line14, line15));
    const Amount line17 = form.computeAmount(d::line17, m.earnedYou);
    const Amount line18 = form.computeAmount(d::line18, m.joint ? m.earnedSpouse : line17);
    const Amount line19 = form.computeAmount(d::line19, m.joint ? std::min(line17, line18) : line17);
    excluded = form.computeAmount(d::line20, std::min({line16, line19, ExclusionLimit(m)}));
    TaxableBenefits(form, notBelowZero(line14 - excluded));
  } else {
    for (auto line : {d::line14, d::line15, d::line16, d::line17, d::line18, d::line19, d::line20})
      form.computeAmount(line, 0);
    TaxableBenefits(form, 0);
    excluded = form.amount(d::line20);
  }

  // Part II: the credit.
  const Amount limit = form.computeAmount(d::line22, ExpenseLimit(form.count(d::line3)));
  const Amount excludedShown = form.computeAmount(d::line23, excluded);
  const Amount line24 = form.computeAmount(d::line24, notBelowZero(limit - excludedShown));
  const Amount line5 = form.computeAmount(d::line5, std::min(line24, expenses));
  const Amount line6 = form.computeAmount(d::line6, m.earnedYou);
  const Amount line7 = form.computeAmount(d::line7, m.joint ? m.earnedSpouse : line6);
  const Amount line8 = form.computeAmount(d::line8, std::min({line5, line6, line7}));
  const Amount agi = form.computeAmount(d::line9, m.agi);
  const Rate rate = form.computeAmount(d::line10, CreditRate(agi));
  // Line 11's place is Form 1040 line 41.
  form.computeAmount(d::line11, ApplyRate(line8, rate));
}

void Schedule2(int) {
  namespace d = forms::sch2A;
  forms::swapValueBlock(d::kFormNumber);
  d::Values form;
  const MainFigures m = mainFigures();

  // Qualified expenses: the expense sheet's when one is attached (or the
  // amount was typed), else those of the qualifying persons.
  const Amount byPerson = form.amount(d::line2c1) + form.amount(d::line2c2) + form.amount(d::line2c3);
  const Amount expenses =
      form.computeAmount(d::line3, form.link(d::expenseSheet) != 0 ? form.amount(d::expenseSheet) : byPerson);

  // Part III: dependent care benefits.
  const Amount benefits = form.computeAmount(d::line13, W2Benefits());
  Amount excluded = 0;
  if (benefits > 0) {
    const Amount line15 = form.computeAmount(d::line15, notBelowZero(benefits - form.amount(d::line14)));
    const Amount line16 = form.computeAmount(d::line16, expenses);
    const Amount line17 = form.computeAmount(d::line17, m.earnedYou);
    const Amount line18 = form.computeAmount(d::line18, m.joint ? m.earnedSpouse : line17);
    const Amount line19 = form.computeAmount(d::line19, std::min({line15, line16, line17, line18}));
    const Amount line20 = form.computeAmount(d::line20, ExclusionLimit(m));
    excluded = form.computeAmount(d::line21, std::min(line19, line20));
    form.computeAmount(d::line22, notBelowZero(line15 - excluded));
  } else {
    for (auto line : {d::line15, d::line16, d::line17, d::line18, d::line19, d::line20, d::line21, d::line22})
      form.computeAmount(line, 0);
    excluded = form.amount(d::line21);
  }

  // Part II: the credit.
  const Amount limit = form.computeAmount(d::line4, ExpenseLimit(form.count(d::persons)));
  const Amount excludedShown = form.computeAmount(d::line5, excluded);
  const Amount line6 = form.computeAmount(d::line6, notBelowZero(limit - excludedShown));
  const Amount line7 = form.computeAmount(d::line7, m.earnedYou);
  const Amount line8 = form.computeAmount(d::line8, m.joint ? m.earnedSpouse : line7);
  const Amount line9 = form.computeAmount(d::line9, std::min({expenses, line6, line7, line8}));
  const Amount agi = form.computeAmount(d::line10, m.agi);
  const Rate rate = form.computeAmount(d::line11, CreditRate(agi));
  // Line 12's place is Form 1040A line 23a.
  form.computeAmount(d::line12, ApplyRate(line9, rate));
}

void DependentCareExpenseSheet(int) {
  namespace x = forms::f2441Exp;
  forms::swapValueBlock(x::kFormNumber);
  x::Values sheet;
  Amount total = 0;
  for (int row = 0; row < x::amountRows; ++row) total += sheet.amount(x::amount(row));
  total = sheet.computeAmount(x::totalPaid, total);
  const Amount qualified = sheet.computeAmount(x::qualified, total);

  // The parent's expense line names this sheet: it is written whatever its
  // link.
  const int copy = forms::nthCopy(x::kFormNumber, 1);
  if (copy <= 0 || copy >= forms::kMaxCopies) return;
  const int parent = forms::model().copies[copy].parentForm;
  if (parent == forms::f2441::kFormNumber)
    forms::f2441::Values().setAmount(forms::f2441::expenses, qualified);
  else if (parent == forms::sch2A::kFormNumber)
    forms::sch2A::Values().setAmount(forms::sch2A::expenseSheet, qualified);
}

}  // namespace calc
