// The earned income credit worksheet: the basic, health insurance and
// young-child credits of 1991 for the main form's earned income credit line
// (Form 1040 line 56, Form 1040A line 27c). The credits of the published
// table come from its formulas, one $50 row at a time.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "calc/main_form_totals.h"
#include "calc/tax_function.h"
#include "fields/eicWs.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace ws = forms::eicWs;
namespace f = forms::f1040;
namespace fa = forms::f1040A;
namespace fig = figures;

constexpr Amount kCentsPerDollar = 100;

// The credit table's figures are whole dollars whatever the option says.
Amount roundedToDollars(Amount amount) {
  char& option = roundingOption();
  const char saved = option;
  option = 'Y';
  const Amount rounded = RoundToDollars(amount);
  option = saved;
  return rounded;
}

bool noCredit(Amount income) {
  return MainFilingStatus() == '3' || income <= 0 || income > fig::kEarnedIncomeCreditLimit;
}

Amount rowMidpoint(Amount income) { return income - income % fig::kCreditRowWidth + fig::kCreditRowMidpoint; }
// Whole $50 rows in an amount, counted on whole dollars.
int rowsIn(Amount amount) { return int(amount / kCentsPerDollar / (fig::kCreditRowWidth / kCentsPerDollar)); }
// A phase-out line of the table, computed in single precision and
// truncated to cents. The last row ($21,250.00 exactly) falls below zero
// on the formula; a credit is never negative.
Amount phaseOut(int rows, float step, float start) {
  return std::max<Amount>(Amount((float(rows) * step + start) * 100.0f), 0);
}
// The young-child credit of a phase-out row: $357 less 3.57 % of the
// midpoint above the phase-out start, rounded once to whole dollars (a
// reduction rounded first, or the difference rounded to cents first, is a
// dollar off in some rows).
Amount youngChildPhaseOut(Amount midpoint) {
  constexpr int64_t kDollar = int64_t(kCentsPerDollar) * fig::kWhole;  // in 1/10000 cent
  const int64_t exact = int64_t(fig::kYoungChildCreditMaximum) * fig::kWhole -
                        int64_t(midpoint - fig::kEarnedIncomePhaseOutStart) * fig::kYoungChildPhaseOutRate;
  if (exact <= 0) return 0;
  return Amount((exact + kDollar / 2) / kDollar * kCentsPerDollar);
}

}  // namespace

Amount BasicCredit(Amount income, int children) {
  if (noCredit(income) || children < 1) return 0;
  const bool two = children >= 2;
  Amount credit = 0;
  if (income < fig::kCreditPlateauStart)
    credit = ApplyRate(rowMidpoint(income), two ? fig::kBasicCreditRateTwoChildren : fig::kBasicCreditRateOneChild);
  else if (income < fig::kEarnedIncomePhaseOutStart)
    credit = two ? fig::kBasicCreditMaximumTwoChildren : fig::kBasicCreditMaximumOneChild;
  else
    credit = two ? phaseOut(rowsIn(income - fig::kEarnedIncomePhaseOutStart), fig::kBasicCreditStepTwoChildren,
                            fig::kBasicCreditStartTwoChildren)
                 : phaseOut(rowsIn(income - fig::kEarnedIncomePhaseOutStart), fig::kBasicCreditStepOneChild,
                            fig::kBasicCreditStartOneChild);
  return roundedToDollars(credit);
}

Amount HealthCredit(Amount income) {
  if (noCredit(income)) return 0;
  Amount credit = 0;
  if (income < fig::kCreditPlateauStart)
    credit = fig::kHealthCreditPerRow * rowsIn(income) + fig::kHealthCreditFirstRow;
  else if (income < fig::kEarnedIncomePhaseOutStart)
    credit = fig::kHealthCreditMaximum;
  else
    credit = phaseOut(rowsIn(income - fig::kEarnedIncomePhaseOutStart), fig::kHealthCreditStep,
                      fig::kHealthCreditStart);
  return roundedToDollars(credit);
}

Amount YoungChildCredit(Amount income) {
  if (noCredit(income)) return 0;
  const Amount m = rowMidpoint(income);
  Amount credit = 0;
  if (m < fig::kCreditPlateauStart)
    credit = ApplyRate(m, fig::kYoungChildCreditRate);
  else if (m < fig::kEarnedIncomePhaseOutStart)
    credit = fig::kYoungChildCreditMaximum;
  else
    credit = youngChildPhaseOut(m);
  return roundedToDollars(credit);
}

namespace {

// The main form's lines the worksheet reads and fills. Only Form 1040 has
// self-employment income and the self-employed health insurance deduction.
template <int Form>
struct CreditLines {
  forms::AmountField<Form> wages, agi, credit;
  forms::CountField<Form> lived;
  struct SelfEmployed {
    forms::AmountField<Form> halfSelfEmploymentTax, healthInsurance, totalAdjustments;
  };
  std::optional<SelfEmployed> selfEmployed;
};
constexpr CreditLines<f::kFormNumber> k1040Lines{
    f::line7, f::line31, f::line56, f::line6cLived, {{f::line25, f::line26, f::line30}}};
constexpr CreditLines<fa::kFormNumber> k1040ALines{fa::line7, fa::line16, fa::line27c, fa::line6cLived,
                                                     std::nullopt};

int birthYear(const ws::Values& sheet, forms::TextField<ws::kFormNumber> field) {
  return std::atoi(std::string(sheet.text(field)).c_str());
}

// The smaller of the credits on earned income and on AGI; below the
// phase-out only the first counts.
Amount limitedByAgi(Amount onEarned, Amount agi, Amount onAgi) {
  return agi < fig::kEarnedIncomePhaseOutStart ? onEarned : std::min(onEarned, onAgi);
}

template <int Form>
void Worksheet(const CreditLines<Form>& m) {
  forms::swapValueBlock(ws::kFormNumber);
  ws::Values sheet;
  forms::FormValues<Form> main;
  const MainFormTotals& t = mainFormTotals();

  // Earned income.
  const Amount wages = sheet.computeAmount(ws::line1, main.amount(m.wages));
  const Amount selfEmployment = sheet.computeAmount(
      ws::line3, m.selfEmployed ? t.selfEmployment[kSpouse] + t.selfEmployment[kTaxpayer] + t.businessProfit[2] +
                                      t.businessProfit[3] - main.amount(m.selfEmployed->halfSelfEmploymentTax)
                                : 0);
  const Amount earned = sheet.computeAmount(ws::line4, wages + sheet.amount(ws::line2) + selfEmployment);

  // Qualifying children.
  const int year1 = birthYear(sheet, ws::child1Year), year2 = birthYear(sheet, ws::child2Year);
  const int16_t lived = main.count(m.lived);
  sheet.setCount(ws::children6c, lived);
  const int children = sheet.computeCount(ws::children, year1 <= 0 ? lived : (year2 <= 0 ? 1 : 2));

  // Basic credit.
  const Amount agi = sheet.computeAmount(ws::line6, main.amount(m.agi));
  const bool phasingOut = agi >= fig::kEarnedIncomePhaseOutStart;
  const Amount basicOnEarned = sheet.computeAmount(ws::line5, BasicCredit(earned, children));
  const Amount basicOnAgi = sheet.computeAmount(ws::line7, phasingOut ? BasicCredit(agi, children) : 0);
  const Amount basic = sheet.computeAmount(ws::line8, limitedByAgi(basicOnEarned, agi, basicOnAgi));

  // Every part of the credit needs a qualifying child.
  const bool qualifying = children >= 1;

  // Health insurance credit.
  Amount health = 0;
  const Amount premiums = sheet.amount(ws::line9);
  if (premiums <= 0 || !qualifying) {
    for (auto line : {ws::line10, ws::line11, ws::line12, ws::line13}) sheet.computeAmount(line, 0);
  } else {
    const Amount onEarned = sheet.computeAmount(ws::line10, HealthCredit(earned));
    const Amount limited = sheet.computeAmount(ws::line11, std::min(premiums, onEarned));
    const Amount onAgi = sheet.computeAmount(ws::line12, phasingOut ? HealthCredit(agi) : 0);
    health = sheet.computeAmount(ws::line13, limitedByAgi(limited, agi, onAgi));
  }

  // Extra credit for a child born in 1991, unless the child's care went to
  // the dependent care credit.
  Amount youngChild = 0;
  const bool bornIn1991 = sheet.text(ws::child1Year) == fig::kYoungChildBirthYear ||
                          sheet.text(ws::child2Year) == fig::kYoungChildBirthYear;
  sheet.setMark(ws::youngChild, bornIn1991 ? 'X' : ' ');
  if (qualifying && bornIn1991 && sheet.mark(ws::line14) != 'X') {
    const Amount onEarned = sheet.computeAmount(ws::line15, YoungChildCredit(earned));
    const Amount onAgi = sheet.computeAmount(ws::line16, phasingOut ? YoungChildCredit(agi) : 0);
    youngChild = sheet.computeAmount(ws::line17, limitedByAgi(onEarned, agi, onAgi));
  } else {
    for (auto line : {ws::line15, ws::line16, ws::line17}) sheet.computeAmount(line, 0);
  }

  const Amount total = sheet.computeAmount(ws::line18, basic + health + youngChild);

  // The health insurance credit comes out of the self-employed health
  // insurance deduction, which raises adjusted gross income. The deduction
  // is taken as the main form figures it, so that a second run (the full
  // recalculation's second pass) does not take the credit out again.
  Amount reduction = 0;
  if (m.selfEmployed) {
    const auto insurance = m.selfEmployed->healthInsurance;
    const Amount deduction = SelfEmployedHealthDeduction();
    if (deduction > 0 && !main.overridden(insurance)) {
      reduction = deduction - std::max<Amount>(deduction - health, 0);
      const Amount change = main.amount(insurance) - (deduction - reduction);
      main.setAmount(insurance, deduction - reduction);
      main.computeAmount(m.selfEmployed->totalAdjustments, main.amount(m.selfEmployed->totalAdjustments) - change);
      main.computeAmount(m.agi, main.amount(m.agi) + change);
    }
  }
  sheet.computeAmount(ws::line26Reduction, reduction);

  // The credit line of the main form names this worksheet.
  main.setAmount(m.credit, total);
}

}  // namespace

void EarnedIncomeCreditWorksheet(int) {
  if (forms::model().copies[0].form == forms::kForm1040)
    Worksheet(k1040Lines);
  else
    Worksheet(k1040ALines);
}

}  // namespace calc
