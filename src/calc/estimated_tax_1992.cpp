// The 1992 estimated tax worksheet: next year's income, deductions and tax
// by the 1992 figures, the required annual payment and its four
// installments, with this year's overpayment credited to them in order.
#include <algorithm>
#include <cstdint>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/main_form_totals.h"
#include "calc/tax_function.h"
#include "fields/estTax.h"
#include "fields/f1040.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace w = forms::estTax;
namespace f = forms::f1040;
namespace fig = figures;

Amount notBelowZero(Amount a) { return std::max<Amount>(a, 0); }

struct StatusFigures1992 {
  Amount standard, additional, phaseOutThreshold;
};
StatusFigures1992 statusFigures1992(char status) {
  switch (status) {
    case '2':
    case '5': return {fig::kStandardJoint1992, fig::kAdditionalMarried1992, fig::kPhaseOutThresholdJoint1992};
    case '3': return {fig::kStandardSeparate1992, fig::kAdditionalMarried1992, fig::kPhaseOutThresholdSeparate1992};
    case '4': return {fig::kStandardHead1992, fig::kAdditionalUnmarried1992, fig::kPhaseOutThresholdHead1992};
    default: return {fig::kStandardSingle1992, fig::kAdditionalUnmarried1992, fig::kPhaseOutThresholdSingle1992};
  }
}

// The import box copies this year's figures from the main form and the
// amounts its routine gathered by person.
void importThisYear(w::Values& sheet) {
  const f::Values main;
  const MainFormTotals& t = mainFormTotals();
  const Amount wagesYou = main.amount(f::w2WagesYou) + t.otherWages[kTaxpayer];
  const Amount wagesSpouse = main.amount(f::w2WagesSpouse) + t.otherWages[kSpouse];
  sheet.setAmount(w::wagesYou, wagesYou);
  sheet.setAmount(w::wagesSpouse, wagesSpouse);
  const Amount interest = main.amount(f::line8a) + main.amount(f::line9);
  const Amount gains = main.amount(f::line13) + main.amount(f::line14);
  const Amount seYou = t.selfEmployment[kTaxpayer], seSpouse = t.selfEmployment[kSpouse];
  sheet.setAmount(w::interest, interest);
  sheet.setAmount(w::capitalGains, gains);
  sheet.setAmount(w::seYou, seYou);
  sheet.setAmount(w::seSpouse, seSpouse);
  sheet.setAmount(w::otherIncome, main.amount(f::line23) - wagesYou - wagesSpouse - interest - gains - seYou - seSpouse);
  sheet.setAmount(w::adjustments, main.amount(f::line30) - main.amount(f::line25));
  sheet.setAmount(w::boxes, main.count(f::line33a));
  sheet.setAmount(w::itemized, main.amount(f::itemized));
  sheet.setAmount(w::exemptionCount, main.count(f::line6e));
  sheet.setAmount(w::line7, main.amount(f::line39));
  sheet.setAmount(w::line9, main.amount(f::line45));
  sheet.setAmount(w::line12,
                  main.amount(f::line48) + main.amount(f::line49) + main.amount(f::line50) + main.amount(f::line51));
  sheet.setAmount(w::line13b, main.amount(f::line56) + main.amount(f::line59));
  sheet.setAmount(w::line15, main.amount(f::line54));
}

// Net earnings are 92.35 % of the earnings, none below $400; 12.4 % of them
// up to what the wages leave of the social security base, and 2.9 % up to
// what they leave of the Medicare base.
Amount selfEmploymentTax(Amount earnings, Amount wages) {
  const Amount net = earnings > 0 ? ApplyRate(earnings, fig::kNetEarningsFactor) : 0;
  if (net < fig::kSelfEmploymentThreshold) return 0;
  return ApplyRate(std::min(net, notBelowZero(fig::kSocialSecurityBase1992 - wages)), fig::kSocialSecuritySeRate1992) +
         ApplyRate(std::min(net, notBelowZero(fig::kMedicareBase1992 - wages)), fig::kMedicareSeRate1992);
}

// 2 % of the exemptions lost for each $2,500 ($1,250 married filing
// separately) or part of it by which AGI exceeds the threshold.
Amount exemptionsAfterPhaseOut(Amount exemptions, Amount excess, bool separate) {
  if (excess <= 0) return exemptions;
  if (excess > (separate ? fig::kPhaseOutRangeSeparate : fig::kPhaseOutRange)) return 0;
  const Amount step = separate ? fig::kPhaseOutStepSeparate : fig::kPhaseOutStep;
  // In whole cents: a step begun by a single cent counts.
  const Amount units = excess / step + (excess % step != 0 ? 1 : 0);
  // $2,300 × 2 % is $46: the loss is whole dollars.
  const Amount loss = Amount(int64_t(exemptions) * fig::kPhaseOutPercentPerStep * units / 100);
  return notBelowZero(exemptions - loss);
}

struct Installment {
  forms::AmountField<w::kFormNumber> credit, pay;
};
constexpr Installment kInstallments[] = {
    {w::q1Credit, w::q1Pay}, {w::q2Credit, w::q2Pay}, {w::q3Credit, w::q3Pay}, {w::q4Credit, w::q4Pay}};

}  // namespace

void EstimatedTax1992(int) {
  forms::swapValueBlock(w::kFormNumber);
  w::Values sheet;
  const f::Values main;
  const char status = main.mark(f::filingStatus);
  const StatusFigures1992 figures = statusFigures1992(status);

  // 1. This year's figures when asked for.
  if (sheet.mark(w::importBox) == 'X') {
    sheet.setMark(w::importBox, ' ');
    importThisYear(sheet);
  }

  // 2. Self-employment tax; one-half of it is an adjustment.
  const Amount wagesYou = sheet.amount(w::wagesYou), wagesSpouse = sheet.amount(w::wagesSpouse);
  const Amount seYou = sheet.amount(w::seYou), seSpouse = sheet.amount(w::seSpouse);
  const Amount seTax = sheet.computeAmount(w::seTaxYou, selfEmploymentTax(seYou, wagesYou)) +
                       sheet.computeAmount(w::seTaxSpouse, selfEmploymentTax(seSpouse, wagesSpouse));
  const Amount half = sheet.computeAmount(w::halfSeTax, ApplyRate(seTax, fig::kHalf));

  // 3. Adjusted gross income.
  const Amount income = sheet.computeAmount(
      w::totalIncome, wagesYou + wagesSpouse + sheet.amount(w::interest) + sheet.amount(w::capitalGains) + seYou +
                          seSpouse + sheet.amount(w::otherIncome));
  const Amount agi = sheet.computeAmount(w::line1, notBelowZero(income - half - sheet.amount(w::adjustments)));

  // 4. The larger of the 1992 standard deduction and the itemized estimate;
  // a dependent's basic amount is limited by the earned income, the amounts
  // for age and blindness are added to what is left.
  Amount standard = figures.standard;
  if (sheet.mark(w::dependent) == 'Y')
    standard = std::max(std::min(standard, wagesYou + wagesSpouse + seYou + seSpouse), fig::kDependentMinimum1992);
  standard = sheet.computeAmount(w::standardDeduction, standard + sheet.amount(w::boxes) * figures.additional);
  const Amount deduction = sheet.computeAmount(w::line2, std::max(standard, sheet.amount(w::itemized)));
  const Amount line3 = sheet.computeAmount(w::line3, agi - deduction);

  // 5. Exemptions, phased out above the threshold.
  const Amount exemptions = sheet.computeAmount(
      w::line4, exemptionsAfterPhaseOut(sheet.amount(w::exemptionCount) * fig::kExemptionAmount1992,
                                        agi - figures.phaseOutThreshold, status == '3'));

  // 6. The estimated 1992 tax.
  const Amount taxable = sheet.computeAmount(w::line5, notBelowZero(line3 - exemptions));
  const Amount tax = sheet.computeAmount(w::line6, TaxOnIncome(taxable, k1992Method));
  const Amount line8 = sheet.computeAmount(w::line8, tax + sheet.amount(w::line7));
  const Amount line10 = sheet.computeAmount(w::line10, notBelowZero(line8 - sheet.amount(w::line9)));
  const Amount line11 = sheet.computeAmount(w::line11, seTax);
  const Amount line13a = sheet.computeAmount(w::line13a, line10 + line11 + sheet.amount(w::line12));
  const Amount estimated = sheet.computeAmount(w::line13c, notBelowZero(line13a - sheet.amount(w::line13b)));

  // 7. The required annual payment: 90 % of it, at most this year's tax.
  const Amount line14a = sheet.computeAmount(w::line14a, ApplyRate(estimated, fig::kRequiredPaymentRate));
  const Amount line14b = sheet.computeAmount(w::line14b, main.amount(f::line53));
  const Amount required = sheet.computeAmount(w::line14c, std::min(line14a, line14b));
  const Amount due = required - sheet.amount(w::line15);

  // 8. Four installments; the overpayment applied to 1992 pays them in turn.
  const bool none = due < fig::kInstallmentMinimum;
  const Amount installment = sheet.computeAmount(w::line16, none ? 0 : ApplyRate(due, fig::kInstallmentRate));
  Amount credit = none ? 0 : notBelowZero(main.amount(f::line63));
  for (const Installment& q : kInstallments) {
    const Amount applied = sheet.computeAmount(q.credit, std::min(credit, installment));
    sheet.computeAmount(q.pay, installment - applied);
    credit = notBelowZero(credit - applied);
  }
}

}  // namespace calc
