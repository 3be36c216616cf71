// Form 4972: the tax on one lump-sum distribution from a qualified plan by
// the capital gain election and five- or ten-year averaging, added into
// Form 1040 line 39.
#include <algorithm>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/per_copy_results.h"
#include "calc/tax_function.h"
#include "fields/f4972.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"
#include "summary_area.h"

namespace calc {
namespace {

namespace fig = figures;
namespace l = forms::f4972;
namespace s = summary;

using Line = forms::AmountField<l::kFormNumber>;

constexpr Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }

// Five-year averaging taxes the distribution as a single person's income,
// by the rate schedule.
constexpr char kAveragingStatus = '1';
Amount FiveYearTax(Amount amount) { return TaxOnIncome(amount, kExactMethod, kAveragingStatus); }

// Ten-year averaging by the 1986 single rates, to the cent and then as the
// rounding option says.
Amount TenYearTax(Amount amount) {
  if (amount <= 0) return 0;
  const fig::AveragingBracket* bracket = &fig::kTenYearSchedule[0];
  for (const fig::AveragingBracket& b : fig::kTenYearSchedule)
    if (amount > b.over) bracket = &b;
  const int64_t excess = int64_t(amount) - bracket->over;
  return RoundToDollars(bracket->tax + Amount((excess * bracket->rate + fig::kWhole / 2) / fig::kWhole));
}
using AveragingTax = Amount (*)(Amount);

// The lines of Part III (five-year) and Part IV (ten-year), which run the
// same steps with their own part and factor.
struct AveragingLines {
  Line ordinary, deathBenefit, total, annuity, adjusted, half, over, overPart, allowance, less, estateTax, net,
      annuityRatio, annuityAllowance, annuityNet, part, partTax, product, annuityPart, annuityPartTax,
      annuityProduct, tax;
};
constexpr AveragingLines kFiveYear = {l::line10, l::line11, l::line12, l::line13, l::line14, l::line15,
                                      l::line16, l::line17, l::line18, l::line19, l::line20, l::line21,
                                      l::line22, l::line23, l::line24, l::line25, l::line26, l::line27,
                                      l::line28, l::line29, l::line30, l::line31};
constexpr AveragingLines kTenYear = {l::line32, l::line33, l::line34, l::line35, l::line36, l::line37,
                                     l::line38, l::line39, l::line40, l::line41, l::line42, l::line43,
                                     l::line44, l::line45, l::line46, l::line47, l::line48, l::line49,
                                     l::line50, l::line51, l::line52, l::line53};

// An answer of Part I that rules the form out: not the whole balance, a
// rollover, a participant for fewer than five years (unless a beneficiary),
// an earlier use of the form, a participant born after 1935 who was not yet
// 59 1/2, or a plan that is not qualified. Unanswered questions rule out
// nothing.
bool Excluded(const l::Values& form) {
  const auto answer = [&](forms::YesNoField<l::kFormNumber> q) { return form.mark(q); };
  const bool bornAfter1935 = answer(l::q5b) == 'N' || answer(l::q6a) == 'N';
  return answer(l::q1) == 'N' || answer(l::q2) == 'Y' || (answer(l::q3) != 'Y' && answer(l::q4) == 'N') ||
         answer(l::q5a) == 'Y' || (bornAfter1935 && answer(l::q6b) == 'N') || answer(l::q7) == 'N';
}

// Half the total up to $10,000, less 20 % of the total above $20,000; none
// from $70,000 on.
Amount Averaging(l::Values& form, const AveragingLines& a, Amount ordinary, Rate part, int factor,
                 AveragingTax averagingTax) {
  form.computeAmount(a.ordinary, ordinary);
  const Amount total = form.computeAmount(a.total, notBelowZero(form.amount(a.ordinary) - form.amount(a.deathBenefit)));
  const Amount annuity = form.amount(a.annuity);
  const Amount adjusted = form.computeAmount(a.adjusted, total + annuity);

  Amount half = 0, over = 0, overPart = 0, allowance = 0;
  if (adjusted < fig::kAllowanceEnd) {
    half = std::min(ApplyRate(adjusted, fig::kHalf), fig::kAllowanceMaximum);
    over = notBelowZero(adjusted - fig::kAllowanceReductionStart);
    overPart = ApplyRate(over, fig::kAllowanceReductionRate);
    allowance = notBelowZero(half - overPart);
  }
  form.computeAmount(a.half, half);
  form.computeAmount(a.over, over);
  form.computeAmount(a.overPart, overPart);
  allowance = form.computeAmount(a.allowance, allowance);
  const Amount less = form.computeAmount(a.less, adjusted - allowance);
  const Amount net = form.computeAmount(a.net, notBelowZero(less - form.amount(a.estateTax)));

  // The part of the allowance that belongs to an annuity is taxed apart and
  // comes off the tax.
  Amount annuityNet = 0;
  if (annuity > 0) {
    const Rate ratio = form.computeAmount(a.annuityRatio, RatioBasisPoints(annuity, adjusted));
    const Amount annuityAllowance = form.computeAmount(a.annuityAllowance, ApplyRate(allowance, ratio));
    annuityNet = form.computeAmount(a.annuityNet, notBelowZero(annuity - annuityAllowance));
  } else {
    for (Line line : {a.annuityRatio, a.annuityAllowance, a.annuityNet}) form.computeAmount(line, 0);
  }

  const Amount partTax = form.computeAmount(a.partTax, averagingTax(form.computeAmount(a.part, ApplyRate(net, part))));
  const Amount product = form.computeAmount(a.product, factor * partTax);
  Amount annuityProduct = 0;
  if (annuity > 0) {
    const Amount annuityTax =
        form.computeAmount(a.annuityPartTax, averagingTax(form.computeAmount(a.annuityPart, ApplyRate(annuityNet, part))));
    annuityProduct = form.computeAmount(a.annuityProduct, factor * annuityTax);
  } else {
    for (Line line : {a.annuityPart, a.annuityPartTax, a.annuityProduct}) form.computeAmount(line, 0);
  }
  return form.computeAmount(a.tax, notBelowZero(product - annuityProduct));
}

// The computed lines of an option not taken; what the user typed (death
// benefit, annuity, estate tax) stays for when the option is taken again.
void clearAveraging(l::Values& form, const AveragingLines& a) {
  for (Line line : {a.ordinary, a.total, a.adjusted, a.half, a.over, a.overPart, a.allowance, a.less, a.net,
                    a.annuityRatio, a.annuityAllowance, a.annuityNet, a.part, a.partTax, a.product, a.annuityPart,
                    a.annuityPartTax, a.annuityProduct, a.tax})
    form.computeAmount(line, 0);
}

}  // namespace

void Form4972(int k) {
  if (k < 1 || k > s::f4972TaxCount) return;
  forms::swapValueBlock(l::kFormNumber);
  l::Values form;
  setCopyMark(s::f4972FirstAnswer, k, form.mark(l::q1));

  Amount tax = 0;
  if (Excluded(form)) {
    // Every computed amount goes; the entered ones are kept, so that a
    // corrected answer brings the tax back. A tax the user typed stays.
    form.computeAmount(l::line9, 0);
    clearAveraging(form, kFiveYear);
    clearAveraging(form, kTenYear);
    tax = form.computeAmount(l::line54, 0);
  } else {
    const bool capitalGain = form.mark(l::electCapGain) == 'X';
    const Amount gainTax =
        form.computeAmount(l::line9, capitalGain ? ApplyRate(form.amount(l::line8), fig::kCapitalGainElectionRate) : 0);
    // With the election the capital gain part is taxed apart, else it is
    // ordinary income too.
    const Amount distribution = form.amount(l::distribution);
    const Amount ordinary = capitalGain ? notBelowZero(distribution - form.amount(l::line8)) : distribution;

    const bool tenYear = form.mark(l::elect10) == 'X';
    const bool fiveYear = form.mark(l::elect5) == 'X' || !tenYear;
    Amount optionTax = 0;
    if (fiveYear) optionTax = Averaging(form, kFiveYear, ordinary, fig::kFiveYearPart, fig::kFiveYearFactor, FiveYearTax);
    else clearAveraging(form, kFiveYear);
    if (tenYear) {
      const Amount tenYearTax =
          Averaging(form, kTenYear, ordinary, fig::kTenYearPart, fig::kTenYearFactor, TenYearTax);
      // Both options figured: the smaller tax is the one chosen.
      optionTax = fiveYear ? std::min(optionTax, tenYearTax) : tenYearTax;
    } else {
      clearAveraging(form, kTenYear);
    }
    tax = form.computeAmount(l::line54, optionTax + gainTax);
  }
  setCopyAmount(s::f4972Tax, k, tax);
}

}  // namespace calc
