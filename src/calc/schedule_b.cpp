// Schedule B and Form 1040A's Schedule 1: interest and dividend totals for
// the main form's lines 8a, 8b and 9, and (Schedule B) the capital gain
// distributions for line 14.
#include <algorithm>
#include <array>
#include <optional>

#include "calc/form_routines.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/sch1A.h"
#include "fields/schB.h"
#include "forms/attach.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace b = forms::schB;
namespace s1 = forms::sch1A;
namespace f = forms::f1040;
namespace f1040A = forms::f1040A;

template <int Form>
using Line = std::optional<forms::AmountField<Form>>;

// Schedule B and Form 1040A's Schedule 1 by their handles; a line the form
// does not have is empty.
template <int Form>
struct InterestDividendLines {
  Line<Form> mortgageInterest;
  std::array<forms::TextField<Form>, 6> payers;
  std::array<forms::AmountField<Form>, 6> interest;
  forms::AmountField<Form> interestTotal, nominee;
  Line<Form> accrued;
  forms::AmountField<Form> taxExempt;
  Line<Form> oid;
  forms::AmountField<Form> line2, exclusion, taxableInterest;
  std::array<forms::TextField<Form>, 10> divPayers;
  std::array<forms::AmountField<Form>, 10> dividends;
  forms::AmountField<Form> dividendTotal, divNominee;
  Line<Form> afterNominee, capitalGainDistributions, nontaxable, distributions;
  forms::AmountField<Form> dividendIncome;
  std::optional<forms::YesNoField<Form>> foreignAccount, foreignTrust;
};

constexpr InterestDividendLines<b::kFormNumber> kScheduleB{
    b::mortgageInterest,
    {b::payer1, b::payer2, b::payer3, b::payer4, b::payer5, b::payer6},
    {b::interest1, b::interest2, b::interest3, b::interest4, b::interest5, b::interest6},
    b::interestTotal, b::nominee, b::accrued, b::taxExempt, b::oid, b::line2, b::line3, b::line4,
    {b::divPayer1, b::divPayer2, b::divPayer3, b::divPayer4, b::divPayer5, b::divPayer6, b::divPayer7,
     b::divPayer8, b::divPayer9, b::divPayer10},
    {b::dividend1, b::dividend2, b::dividend3, b::dividend4, b::dividend5, b::dividend6, b::dividend7,
     b::dividend8, b::dividend9, b::dividend10},
    b::dividendTotal, b::divNominee, b::line6, b::line7, b::line8, b::line9, b::line10,
    b::line11a, b::line12};

constexpr InterestDividendLines<s1::kFormNumber> kSchedule1{
    std::nullopt,
    {s1::payer1, s1::payer2, s1::payer3, s1::payer4, s1::payer5, s1::payer6},
    {s1::interest1, s1::interest2, s1::interest3, s1::interest4, s1::interest5, s1::interest6},
    s1::interestTotal, s1::nominee, std::nullopt, s1::taxExempt, std::nullopt, s1::line2, s1::line3, s1::line4,
    {s1::divPayer1, s1::divPayer2, s1::divPayer3, s1::divPayer4, s1::divPayer5, s1::divPayer6, s1::divPayer7,
     s1::divPayer8, s1::divPayer9, s1::divPayer10},
    {s1::dividend1, s1::dividend2, s1::dividend3, s1::dividend4, s1::dividend5, s1::dividend6, s1::dividend7,
     s1::dividend8, s1::dividend9, s1::dividend10},
    s1::dividendTotal, s1::divNominee, std::nullopt, std::nullopt, std::nullopt, std::nullopt, s1::line6,
    std::nullopt, std::nullopt};

// A payer list with a supporting list on its first amount keeps only that
// amount, the list's total: the payers are blanked and the first says
// "See Statement".
template <int Form, size_t N>
void seeStatement(forms::FormValues<Form>& sheet, const std::array<forms::TextField<Form>, N>& payers,
                  const std::array<forms::AmountField<Form>, N>& amounts) {
  if (sheet.link(amounts[0]) == 0) return;
  for (size_t row = 0; row < N; ++row) {
    sheet.setText(payers[row], row == 0 ? "See Statement" : "");
    if (row > 0) sheet.setAmount(amounts[row], 0);
  }
}

template <int Form, size_t N>
Amount total(const forms::FormValues<Form>& sheet, const std::array<forms::AmountField<Form>, N>& amounts) {
  Amount sum = 0;
  for (const auto& line : amounts) sum += sheet.amount(line);
  return sum;
}

template <int Form>
Amount amountOf(const forms::FormValues<Form>& sheet, const Line<Form>& line) {
  return line ? sheet.amount(*line) : 0;
}
// A computed line the form may not have: the value it holds afterwards.
template <int Form>
Amount store(forms::FormValues<Form>& sheet, const Line<Form>& line, Amount value) {
  return line ? sheet.computeAmount(*line, value) : value;
}

// Line 8b of the return's main form, unless the user typed over it.
void taxExemptInterest(Amount value) {
  if (forms::returnMainForm() == forms::kForm1040A)
    f1040A::Values{}.computeAmount(f1040A::line8b, value);
  else
    f::Values{}.computeAmount(f::line8b, value);
}

template <int Form>
void InterestAndDividends(const InterestDividendLines<Form>& d) {
  forms::swapValueBlock(Form);
  forms::FormValues<Form> sheet;

  // Interest: the taxable interest is the main form's line 8a.
  seeStatement(sheet, d.payers, d.interest);
  const Amount interestTotal =
      sheet.computeAmount(d.interestTotal, amountOf(sheet, d.mortgageInterest) + total(sheet, d.interest));
  const Amount line2 =
      sheet.computeAmount(d.line2, interestTotal - sheet.amount(d.nominee) - amountOf(sheet, d.accrued) -
                                       sheet.amount(d.taxExempt) - amountOf(sheet, d.oid));
  sheet.computeAmount(d.taxableInterest, std::max(line2 - sheet.amount(d.exclusion), 0));
  taxExemptInterest(sheet.amount(d.taxExempt));

  // Dividends: the dividend income is the main form's line 9; the capital
  // gain distributions stay here for line 14.
  seeStatement(sheet, d.divPayers, d.dividends);
  const Amount dividendTotal = sheet.computeAmount(d.dividendTotal, total(sheet, d.dividends));
  const Amount afterNominee = store(sheet, d.afterNominee, dividendTotal - sheet.amount(d.divNominee));
  const Amount distributions =
      store(sheet, d.distributions, amountOf(sheet, d.capitalGainDistributions) + amountOf(sheet, d.nontaxable));
  sheet.computeAmount(d.dividendIncome, std::max(afterNominee - distributions, 0));

  // The foreign-account questions are answered.
  for (const auto& answer : {d.foreignAccount, d.foreignTrust})
    if (answer && sheet.mark(*answer) != 'Y') sheet.setMark(*answer, 'N');
}

}  // namespace

void ScheduleB(int) { InterestAndDividends(kScheduleB); }
void Schedule1(int) { InterestAndDividends(kSchedule1); }

}  // namespace calc
