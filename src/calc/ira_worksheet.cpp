// The IRA deduction worksheet: each person's deductible IRA contributions
// for Form 1040 lines 24a and 24b (Form 1040A lines 15a and 15b), limited by
// the 1991 phase-out when a retirement plan covers either spouse, and the
// nondeductible rest for Form 8606.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/main_form_totals.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "calc/tax_function.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/iraWs.h"
#include "fields/schSE.h"
#include "forms/copies.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace fig = figures;
namespace f = forms::f1040;
namespace ira = forms::iraWs;
namespace s = summary;

// Form 1040A keeps its total income (line 14), taxable and tax-exempt
// interest, benefits and the line 13 note in Form 1040's places.
static_assert(f::line23.place.offset == forms::f1040A::line14.place.offset &&
              f::line8b.place.offset == forms::f1040A::line8b.place.offset &&
              f::line21a.place.offset == forms::f1040A::line13a.place.offset &&
              f::line21b.place.offset == forms::f1040A::line13b.place.offset &&
              f::line21Note.place.offset == forms::f1040A::line13Note.place.offset &&
              f::w2WagesYou.place.offset == forms::f1040A::w2WagesYou.place.offset &&
              f::w2WagesSpouse.place.offset == forms::f1040A::w2WagesSpouse.place.offset);

constexpr Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }
constexpr Amount kNoLimit = std::numeric_limits<Amount>::max();

bool onForm1040() { return forms::model().copies[0].form == forms::kForm1040; }

// Form 1040A has none of the adjustments of lines 25 to 29, nor Keogh plans.
Amount Adjustments(const f::Values& main) {
  if (!onForm1040()) return 0;
  return main.amount(f::line25) + main.amount(f::line26) + main.amount(f::line27) + main.amount(f::line28) +
         main.amount(f::line29);
}

Amount BaseAmount(char status, char line21Note) {
  if (status == '2') return fig::kBenefitsBaseJoint;
  if (status == '3' && line21Note != 'D') return 0;
  return fig::kBenefitsBaseOther;
}

Amount PhaseOutEnd(char status) {
  if (status == '2' || status == '5') return fig::kIraPhaseOutEndJoint;
  if (status == '3') return fig::kIraPhaseOutEndSeparate;
  return fig::kIraPhaseOutEndOther;
}

// The share of the room below the end of the phase-out (20 % of it for
// one IRA, 22.5 % for the spousal limit): at least $200, else rounded up
// to the next $10; the full limit from $10,000 of room on.
Amount PhasedOutLimit(Amount room, Amount full, Rate share) {
  if (room >= fig::kIraPhaseOutRange) return full;
  const Amount limit = ApplyRate(room, share);
  if (limit <= 0) return 0;
  if (limit < fig::kIraMinimumLimit) return fig::kIraMinimumLimit;
  return (limit + fig::kIraLimitRounding - 1) / fig::kIraLimitRounding * fig::kIraLimitRounding;
}

// Lines 1 to 7: the income a covered person's limit is phased out by.
// Social security benefits are taxed again as if there were no IRA
// deduction; tax-exempt interest counts only in that recomputation, and the
// adjustments other than the IRA deduction reduce the income it starts
// from. `figure(line, value)` gives the value the line holds with it (a
// line typed over keeps the user's).
template <typename Figure>
Amount PhaseOutIncome(const f::Values& main, char status, Figure figure) {
  const Amount total = figure(ira::line1, main.amount(f::line23));
  const Amount exempt = figure(ira::line2, main.amount(f::line8b));
  const Amount benefits = figure(ira::line3, main.amount(f::line21a));
  const Amount base = figure(ira::baseAmount, BaseAmount(status, main.mark(f::line21Note)));
  const Amount adjustments = figure(ira::line6, Adjustments(main));

  Amount taxableBenefits = 0;
  Amount income = total;
  if (benefits > 0) {
    income = total - main.amount(f::line21b);
    const Amount halfBenefits = ApplyRate(benefits, fig::kHalf);
    const Amount provisional = income - adjustments + exempt + halfBenefits;
    taxableBenefits = std::min(halfBenefits, ApplyRate(notBelowZero(provisional - base), fig::kHalf));
  }
  taxableBenefits = figure(ira::line4, taxableBenefits);
  const Amount modified = figure(ira::line5, income + taxableBenefits);
  return figure(ira::line7, notBelowZero(modified - adjustments));
}

// Lines 1 to 10: the limit of a covered person.
Amount PhaseOut(ira::Values& sheet, const f::Values& main, char status) {
  const Amount agi = PhaseOutIncome(main, status, [&sheet](forms::AmountField<ira::kFormNumber> line, Amount value) {
    return sheet.computeAmount(line, value);
  });
  const Amount end = sheet.computeAmount(ira::line8, PhaseOutEnd(status));
  const Amount room = sheet.computeAmount(ira::line9, notBelowZero(end - agi));
  return sheet.computeAmount(ira::line10, PhasedOutLimit(room, fig::kIraLimit, fig::kIraPhaseOutRate));
}

bool coveredByPlan(const ira::Values& sheet) {
  return sheet.mark(ira::coveredYou) == 'Y' || sheet.mark(ira::coveredSpouse) == 'Y';
}

// One-half of the self-employment tax of the person's Schedule SE copies.
Amount HalfSelfEmploymentTax(int person) {
  Amount tax = 0;
  for (int k = 1, n = copiesOf(forms::schSE::kFormNumber, s::schSETaxCount); k <= n; ++k)
    if (personOf(copyMark(s::schSEOwner, k)) == person) tax += copyAmount(s::schSETax, k);
  return ApplyRate(tax, fig::kHalf);
}

// Wages and self-employment earnings (a loss counts as none), less one-half
// of the self-employment tax and the Keogh and SEP deduction; taxable
// alimony is compensation too, the taxpayer's unless the return is joint
// (where the line does not say whose it is and the user enters it).
Amount Compensation(const f::Values& main, int person, bool joint) {
  const bool you = person == kTaxpayer;
  const Amount wages = main.amount(you ? f::w2WagesYou : f::w2WagesSpouse);
  const Amount keogh = onForm1040() ? main.amount(you ? f::keoghYou : f::keoghSpouse) : 0;
  const Amount alimony = onForm1040() && you && !joint ? notBelowZero(main.amount(f::line11)) : 0;
  return notBelowZero(wages + alimony + notBelowZero(mainFormTotals().selfEmployment[person]) -
                      HalfSelfEmploymentTax(person) - keogh);
}

// The deductions go to the main form the return has; line 24a (15a) is the
// worksheet's own line there.
void WriteDeductions(Amount you, Amount spouse) {
  if (onForm1040()) {
    f::Values main;
    main.setAmount(f::line24a, you);
    main.computeAmount(f::line24b, spouse);
  } else {
    forms::f1040A::Values main;
    main.setAmount(forms::f1040A::line15a, you);
    main.computeAmount(forms::f1040A::line15b, spouse);
  }
}

}  // namespace

bool IraWorksheetIncomeChanged() {
  if (!present(ira::kFormNumber)) return false;
  makeCopyCurrent(forms::nthCopy(ira::kFormNumber, 1));
  const ira::Values sheet;
  if (!coveredByPlan(sheet)) return false;
  bool changed = false;
  PhaseOutIncome(f::Values(), MainFilingStatus(), [&](forms::AmountField<ira::kFormNumber> line, Amount value) {
    const Amount held = sheet.overridden(line) ? sheet.amount(line) : value;
    changed = changed || held != sheet.amount(line);
    return held;
  });
  return changed;
}

void IraDeductionWorksheet(int) {
  forms::swapValueBlock(ira::kFormNumber);
  ira::Values sheet;
  const f::Values main;
  const char status = MainFilingStatus();
  const bool joint = status == '2';

  // Either spouse covered by a plan limits both.
  const bool covered = coveredByPlan(sheet);
  Amount limit = kNoLimit;
  if (covered) {
    limit = PhaseOut(sheet, main, status);
  } else {
    for (auto line : {ira::line1, ira::line2, ira::line3, ira::line4, ira::line5, ira::baseAmount, ira::line6,
                      ira::line7, ira::line8, ira::line9})
      sheet.computeAmount(line, 0);
    sheet.computeAmount(ira::line10, fig::kIraLimit);
  }

  const Amount compYou = sheet.computeAmount(ira::compYou, Compensation(main, kTaxpayer, joint));
  const Amount compSpouse = sheet.computeAmount(ira::compSpouse, joint ? Compensation(main, kSpouse, joint) : 0);
  const Amount contribYou = sheet.computeAmount(ira::line13You, std::min(sheet.amount(ira::contribYou), fig::kIraLimit));
  const Amount contribSpouse = sheet.computeAmount(
      ira::line13Spouse, joint ? std::min(sheet.amount(ira::contribSpouse), fig::kIraLimit) : 0);

  const Amount deductYou = sheet.computeAmount(ira::deductYou, std::min({compYou, contribYou, limit}));
  // A spouse without compensation shares the taxpayer's: $2,250 for both,
  // phased out like the taxpayer's own limit when a plan covers either.
  const bool spousal = joint && compSpouse <= 0;
  sheet.setMark(ira::spousal, spousal ? 'Y' : 'N');
  Amount spouseMost = compSpouse;
  if (spousal) {
    const Amount spousalLimit =
        covered ? PhasedOutLimit(sheet.amount(ira::line9), fig::kSpousalIraLimit, fig::kSpousalIraPhaseOutRate)
                : fig::kSpousalIraLimit;
    const Amount combined = sheet.computeAmount(ira::line14, spousalLimit);
    spouseMost = notBelowZero(std::min(combined, compYou) - deductYou);
  } else {
    sheet.computeAmount(ira::line14, 0);
  }
  const Amount deductSpouse = sheet.computeAmount(ira::deductSpouse, std::min({spouseMost, contribSpouse, limit}));

  const Amount nondeductibleYou = sheet.computeAmount(ira::nondedYou, notBelowZero(contribYou - deductYou));
  const Amount nondeductibleSpouse =
      sheet.computeAmount(ira::nondedSpouse, notBelowZero(contribSpouse - deductSpouse));
  sheet.computeAmount(ira::line17, deductYou + deductSpouse);
  // Form 8606 attaches to line 18, which is still this worksheet's result:
  // only the user's own figure keeps it.
  if (!sheet.typedOver(ira::line18))
    sheet.setAmount(ira::line18, nondeductibleYou + nondeductibleSpouse);

  MainFormTotals& t = mainFormTotals();
  t.nondeductibleIra[kTaxpayer] = nondeductibleYou;
  t.nondeductibleIra[kSpouse] = nondeductibleSpouse;
  WriteDeductions(deductYou, deductSpouse);
}

}  // namespace calc
