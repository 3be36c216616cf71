// The earned income credit worksheet: the basic, health insurance and
// young-child credits of 1991 for line 56 of the main form. The credits of
// the published table come from its formulas, one $50 row at a time.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
#include "calc/main_form_totals.h"
#include "form_fields.h"
#include "forms/model.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace ws = forms::eicWs;
namespace f = forms::f1040;

constexpr Amount kCreditEnd = 2125000;       // $21,250: more gives no credit
constexpr Amount kPhaseOutStart = 1125000;   // $11,250
constexpr Amount kPlateauStart = 709900;     // $7,099
constexpr Amount kRow = 5000;                // rows of $50
constexpr Amount kRowMidpoint = 2500;
constexpr Amount kCentsPerDollar = 100;

constexpr Rate kBasicRateOneChild = 1670;    // 16.7 %
constexpr Rate kBasicRateTwoChildren = 1730; // 17.3 %
constexpr Amount kBasicMaximumOneChild = 119200;
constexpr Amount kBasicMaximumTwoChildren = 123500;
constexpr float kBasicStepOneChild = -5.965f, kBasicStartOneChild = 1189.395f;
constexpr float kBasicStepTwoChildren = -6.181f, kBasicStartTwoChildren = 1232.2f;

constexpr Amount kHealthPerRow = 300;        // $3 a row
constexpr Amount kHealthFirstRow = 200;      // $2
constexpr Amount kHealthMaximum = 42800;     // $428
constexpr float kHealthStep = -2.1423f, kHealthStart = 427.314f;

constexpr Rate kYoungChildRate = 500;        // 5 %
constexpr Amount kYoungChildMaximum = 35700; // $357
constexpr Rate kYoungChildPhaseOutRate = 357;  // 3.57 %

constexpr char kBirthYear1991[] = "91";
constexpr int kYearWidth = 2;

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
  return FormLines(f::kFormNumber).mark(f::filingStatus) == '3' || income <= 0 || income > kCreditEnd;
}

Amount rowMidpoint(Amount income) { return income - income % kRow + kRowMidpoint; }
// Whole $50 rows in an amount, counted on whole dollars.
int rowsIn(Amount amount) { return int(amount / kCentsPerDollar / (kRow / kCentsPerDollar)); }
// A phase-out line of the table, computed in single precision and
// truncated to cents. The last row ($21,250.00 exactly) falls below zero
// on the formula; a credit is never negative.
Amount phaseOut(int rows, float step, float start) {
  return std::max<Amount>(Amount((float(rows) * step + start) * 100.0f), 0);
}

}  // namespace

Amount BasicCredit(Amount income, int children) {
  if (noCredit(income) || children < 1) return 0;
  const bool two = children >= 2;
  Amount credit = 0;
  if (income <= kPlateauStart)
    credit = ApplyRate(rowMidpoint(income), two ? kBasicRateTwoChildren : kBasicRateOneChild);
  else if (income < kPhaseOutStart)
    credit = two ? kBasicMaximumTwoChildren : kBasicMaximumOneChild;
  else
    credit = two ? phaseOut(rowsIn(income - kPhaseOutStart), kBasicStepTwoChildren, kBasicStartTwoChildren)
                 : phaseOut(rowsIn(income - kPhaseOutStart), kBasicStepOneChild, kBasicStartOneChild);
  return roundedToDollars(credit);
}

Amount HealthCredit(Amount income) {
  if (noCredit(income)) return 0;
  Amount credit = 0;
  if (income <= kPlateauStart)
    credit = kHealthPerRow * rowsIn(income) + kHealthFirstRow;
  else if (income < kPhaseOutStart)
    credit = kHealthMaximum;
  else
    credit = phaseOut(rowsIn(income - kPhaseOutStart), kHealthStep, kHealthStart);
  return roundedToDollars(credit);
}

Amount YoungChildCredit(Amount income) {
  if (noCredit(income)) return 0;
  const Amount m = rowMidpoint(income);
  Amount credit = 0;
  if (m <= kPlateauStart)
    credit = ApplyRate(m, kYoungChildRate);
  else if (m < kPhaseOutStart)
    credit = kYoungChildMaximum;
  else
    credit = std::max<Amount>(kYoungChildMaximum - ApplyRate(m - kPhaseOutStart, kYoungChildPhaseOutRate), 0);
  return roundedToDollars(credit);
}

namespace {

int birthYear(const FormLines& sheet, int field) {
  return std::atoi(std::string(sheet.text(field, kYearWidth)).c_str());
}

// The smaller of the credits on earned income and on AGI; below the
// phase-out only the first counts.
Amount limitedByAgi(Amount onEarned, Amount agi, Amount onAgi) {
  return agi < kPhaseOutStart ? onEarned : std::min(onEarned, onAgi);
}

}  // namespace

void EarnedIncomeCreditWorksheet(int) {
  forms::swapValueBlock(ws::kFormNumber);
  FormLines sheet(ws::kFormNumber);
  FormLines main(f::kFormNumber);
  const bool form1040 = forms::model().copies[0].form == forms::kForm1040;
  const MainFormTotals& t = mainFormTotals();

  // Earned income.
  const Amount wages = sheet.computeAmount(ws::line1, main.amount(f::line7));
  const Amount selfEmployment = sheet.computeAmount(
      ws::line3, form1040 ? t.selfEmployment[kSpouse] + t.selfEmployment[kTaxpayer] + t.businessProfit[2] +
                                t.businessProfit[3] - main.amount(f::line25)
                          : 0);
  const Amount earned = sheet.computeAmount(ws::line4, wages + sheet.amount(ws::line2) + selfEmployment);

  // Qualifying children.
  const int year1 = birthYear(sheet, ws::child1Year), year2 = birthYear(sheet, ws::child2Year);
  const int16_t lived = main.count(f::line6cLived);
  sheet.setCount(ws::children6c, lived);
  const int children = sheet.computeCount(ws::children, year1 <= 0 ? lived : (year2 <= 0 ? 1 : 2));

  // Basic credit.
  const Amount agi = sheet.computeAmount(ws::line6, main.amount(f::line31));
  const Amount basicOnEarned = sheet.computeAmount(ws::line5, BasicCredit(earned, children));
  const Amount basicOnAgi = sheet.computeAmount(ws::line7, agi < kPhaseOutStart ? 0 : BasicCredit(agi, children));
  const Amount basic = sheet.computeAmount(ws::line8, limitedByAgi(basicOnEarned, agi, basicOnAgi));

  // Health insurance credit.
  Amount health = 0;
  const Amount premiums = sheet.amount(ws::line9);
  if (premiums <= 0) {
    for (int field : {ws::line10, ws::line11, ws::line12, ws::line13}) sheet.setAmount(field, 0);
  } else {
    const Amount onEarned = sheet.computeAmount(ws::line10, HealthCredit(earned));
    const Amount limited = sheet.computeAmount(ws::line11, std::min(premiums, onEarned));
    const Amount onAgi = sheet.computeAmount(ws::line12, agi < kPhaseOutStart ? 0 : HealthCredit(agi));
    health = sheet.computeAmount(ws::line13, limitedByAgi(limited, agi, onAgi));
  }

  // Extra credit for a child born in 1991, unless the child's care went to
  // the dependent care credit.
  Amount youngChild = 0;
  const bool bornIn1991 = sheet.text(ws::child1Year, kYearWidth) == kBirthYear1991 ||
                          sheet.text(ws::child2Year, kYearWidth) == kBirthYear1991;
  sheet.setMark(ws::youngChild, bornIn1991 ? 'X' : ' ');
  if (bornIn1991 && sheet.mark(ws::line14) != 'X') {
    const Amount onEarned = sheet.computeAmount(ws::line15, YoungChildCredit(earned));
    const Amount onAgi = sheet.computeAmount(ws::line16, agi < kPhaseOutStart ? 0 : YoungChildCredit(agi));
    youngChild = sheet.computeAmount(ws::line17, limitedByAgi(onEarned, agi, onAgi));
  } else {
    for (int field : {ws::line15, ws::line16, ws::line17}) sheet.setAmount(field, 0);
  }

  const Amount total = sheet.computeAmount(ws::line18, basic + health + youngChild);

  // The health insurance credit comes out of the self-employed health
  // insurance deduction, which raises adjusted gross income.
  Amount reduction = 0;
  if (form1040 && main.amount(f::line26) > 0 && !main.overridden(f::line26)) {
    const Amount line26 = main.amount(f::line26);
    reduction = line26 - std::max<Amount>(line26 - health, 0);
    main.setAmount(f::line26, line26 - reduction);
    main.setAmount(f::line30, main.amount(f::line30) - reduction);
    main.setAmount(f::line31, main.amount(f::line31) + reduction);
  }
  sheet.setAmount(ws::line26Reduction, reduction);

  main.setAmount(f::line56, total);
}

}  // namespace calc
