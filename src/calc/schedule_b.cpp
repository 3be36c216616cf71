// Schedule B and Form 1040A's Schedule 1: interest and dividend totals for
// the main form's lines 8a, 8b and 9, and (Schedule B) the capital gain
// distributions for line 14.
#include <algorithm>

#include "calc/form_routines.h"
#include "calc/main_form_lines.h"
#include "form_fields.h"
#include "forms/attach.h"
#include "forms/model.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace b = forms::schB;
namespace f = forms::f1040;
namespace f1040A = forms::f1040A;

constexpr int kPayerWidth = 38;

// A payer list with a supporting list on its first amount keeps only that
// amount, the list's total: the payers are blanked and the first says
// "See Statement".
void seeStatement(FormLines& sheet, const int* payers, const int* amounts, int rows) {
  if (sheet.link(amounts[0]) == 0) return;
  for (int row = 0; row < rows; ++row) {
    sheet.setText(payers[row], row == 0 ? "See Statement" : "", kPayerWidth);
    if (row > 0) sheet.setAmount(amounts[row], 0);
  }
}

Amount total(const FormLines& sheet, const int* amounts, int rows) {
  Amount sum = 0;
  for (int row = 0; row < rows; ++row) sum += sheet.amount(amounts[row]);
  return sum;
}

// Schedule B and Form 1040A's Schedule 1 by their field names; a line the
// form does not have is kNone.
constexpr int kNone = -1;
struct InterestDividendFields {
  int form;
  int mortgageInterest;
  int payers[6], interest[6];
  int interestTotal, nominee, accrued, taxExempt, oid, line2, exclusion, taxableInterest;
  int divPayers[10], dividends[10];
  int dividendTotal, divNominee, afterNominee, capitalGainDistributions, nontaxable, distributions, dividendIncome;
  int foreignAccount, foreignTrust;
};

namespace s1 = forms::sch1A;

constexpr InterestDividendFields kScheduleB{
    b::kFormNumber, b::mortgageInterest,
    {b::payer1, b::payer2, b::payer3, b::payer4, b::payer5, b::payer6},
    {b::interest1, b::interest2, b::interest3, b::interest4, b::interest5, b::interest6},
    b::interestTotal, b::nominee, b::accrued, b::taxExempt, b::oid, b::line2, b::line3, b::line4,
    {b::divPayer1, b::divPayer2, b::divPayer3, b::divPayer4, b::divPayer5, b::divPayer6, b::divPayer7,
     b::divPayer8, b::divPayer9, b::divPayer10},
    {b::dividend1, b::dividend2, b::dividend3, b::dividend4, b::dividend5, b::dividend6, b::dividend7,
     b::dividend8, b::dividend9, b::dividend10},
    b::dividendTotal, b::divNominee, b::line6, b::line7, b::line8, b::line9, b::line10,
    b::line11a, b::line12};

constexpr InterestDividendFields kSchedule1{
    s1::kFormNumber, kNone,
    {s1::payer1, s1::payer2, s1::payer3, s1::payer4, s1::payer5, s1::payer6},
    {s1::interest1, s1::interest2, s1::interest3, s1::interest4, s1::interest5, s1::interest6},
    s1::interestTotal, s1::nominee, kNone, s1::taxExempt, kNone, s1::line2, s1::line3, s1::line4,
    {s1::divPayer1, s1::divPayer2, s1::divPayer3, s1::divPayer4, s1::divPayer5, s1::divPayer6, s1::divPayer7,
     s1::divPayer8, s1::divPayer9, s1::divPayer10},
    {s1::dividend1, s1::dividend2, s1::dividend3, s1::dividend4, s1::dividend5, s1::dividend6, s1::dividend7,
     s1::dividend8, s1::dividend9, s1::dividend10},
    s1::dividendTotal, s1::divNominee, kNone, kNone, kNone, kNone, s1::line6,
    kNone, kNone};

Amount amountOf(const FormLines& sheet, int field) { return field == kNone ? 0 : sheet.amount(field); }
void store(FormLines& sheet, int field, Amount value) {
  if (field != kNone) sheet.setAmount(field, value);
}

void InterestAndDividends(const InterestDividendFields& d) {
  forms::swapValueBlock(d.form);
  FormLines sheet(d.form);

  // Interest: the taxable interest is the main form's line 8a.
  seeStatement(sheet, d.payers, d.interest, 6);
  const Amount interestTotal = amountOf(sheet, d.mortgageInterest) + total(sheet, d.interest, 6);
  sheet.setAmount(d.interestTotal, interestTotal);
  const Amount line2 = interestTotal - sheet.amount(d.nominee) - amountOf(sheet, d.accrued) -
                       sheet.amount(d.taxExempt) - amountOf(sheet, d.oid);
  sheet.setAmount(d.line2, line2);
  sheet.setAmount(d.taxableInterest, std::max(line2 - sheet.amount(d.exclusion), 0));

  const bool form1040A = forms::returnMainForm() == forms::kForm1040A;
  FormLines main(form1040A ? f1040A::kFormNumber : f::kFormNumber);
  main.computeAmount(form1040A ? f1040A::line8b : f::line8b, sheet.amount(d.taxExempt));

  // Dividends: the dividend income is the main form's line 9; the capital
  // gain distributions stay here for line 14.
  seeStatement(sheet, d.divPayers, d.dividends, 10);
  const Amount dividendTotal = total(sheet, d.dividends, 10);
  sheet.setAmount(d.dividendTotal, dividendTotal);
  const Amount afterNominee = dividendTotal - sheet.amount(d.divNominee);
  store(sheet, d.afterNominee, afterNominee);
  const Amount distributions = amountOf(sheet, d.capitalGainDistributions) + amountOf(sheet, d.nontaxable);
  store(sheet, d.distributions, distributions);
  sheet.setAmount(d.dividendIncome, std::max(afterNominee - distributions, 0));

  // The foreign-account questions are answered.
  for (int answer : {d.foreignAccount, d.foreignTrust})
    if (answer != kNone && sheet.mark(answer) != 'Y') sheet.setMark(answer, 'N');
}

}  // namespace

void ScheduleB(int) { InterestAndDividends(kScheduleB); }
void Schedule1(int) { InterestAndDividends(kSchedule1); }

}  // namespace calc
