// Form 2210: the 1991 penalty for underpaying estimated tax, by the short
// method or by the regular method's four installments, for Form 1040 line 65
// and its code.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "calc/figures_1991.h"
#include "calc/form_routines.h"
#include "fields/f1040.h"
#include "fields/f2210.h"
#include "forms/form_values.h"
#include "forms/value_blocks.h"

namespace calc {
namespace {

namespace p = forms::f2210;
namespace f = forms::f1040;
namespace fig = figures;

constexpr int kInstallments = 4;
// The installments' due dates.
constexpr const std::string_view (&kDueDates)[kInstallments] = fig::kInstallmentDueDates;
constexpr std::string_view kEndOf1991 = fig::kLastDayOfYear;
constexpr std::string_view kEndOfPenalty = fig::kPenaltyEndDate;

// A year's rate by the day, in single precision as the penalty is figured.
constexpr float kPerDay = 0.0027397261f;  // 1/365

using AmountLine = forms::AmountField<p::kFormNumber>;
using DateLine = forms::TextField<p::kFormNumber>;
using DaysLine = forms::CountField<p::kFormNumber>;

// The lines of one installment column.
struct Column {
  DateLine due;
  AmountLine required, payments, carried, available, underpayment, overpayment;
  DateLine datePaid;
  DaysLine days91, days92;
  AmountLine penalty91, penalty92;
};
constexpr Column kColumns[kInstallments] = {
    {p::duea, p::requireda, p::paymentsa, p::carrieda, p::availablea, p::underpaymenta, p::overpaymenta, p::datePaida,
     p::days91a, p::days92a, p::penalty91a, p::penalty92a},
    {p::dueb, p::requiredb, p::paymentsb, p::carriedb, p::availableb, p::underpaymentb, p::overpaymentb, p::datePaidb,
     p::days91b, p::days92b, p::penalty91b, p::penalty92b},
    {p::duec, p::requiredc, p::paymentsc, p::carriedc, p::availablec, p::underpaymentc, p::overpaymentc, p::datePaidc,
     p::days91c, p::days92c, p::penalty91c, p::penalty92c},
    {p::dued, p::requiredd, p::paymentsd, p::carriedd, p::availabled, p::underpaymentd, p::overpaymentd, p::datePaidd,
     p::days91d, p::days92d, p::penalty91d, p::penalty92d},
};
constexpr AmountLine kWithholding[kInstallments] = {p::withholding1, p::withholding2, p::withholding3,
                                                    p::withholding4};
constexpr DateLine kPayDates[] = {p::payDate1, p::payDate2, p::payDate3, p::payDate4, p::payDate5};
constexpr AmountLine kPayAmounts[] = {p::payAmount1, p::payAmount2, p::payAmount3, p::payAmount4, p::payAmount5};
constexpr AmountLine kShortLines[] = {p::line12, p::line13, p::line14, p::line15, p::line16, p::line17, p::line18};

Amount notBelowZero(Amount value) { return std::max<Amount>(value, 0); }

// A date line as the eight characters of its text.
std::string_view dateOf(const p::Values& form, DateLine line) { return form.text(line); }
bool blank(std::string_view text) { return text.find_first_not_of(" \0", 0, 2) == std::string_view::npos; }

// Underpayment × days as a whole number (kept in 64 bits so that a large
// underpayment cannot wrap), then the rates in single precision in order.
Amount Interest(int64_t centDays, float first, float second) {
  const float product = float(centDays);
  return RoundToDollars(TruncateToInt32(double(product * first * second)));
}
Amount Interest(Amount underpayment, int days, float first, float second) {
  return Interest(int64_t(underpayment) * days, first, second);
}

Amount FiveEstimatedPayments(const f::Values& main) {
  return main.amount(f::est1990) + main.amount(f::estPay1) + main.amount(f::estPay2) + main.amount(f::estPay3) +
         main.amount(f::estPay4);
}

// One payment of the list: its day number, what is left of it, its date.
struct Payment {
  int16_t day = 0;
  Amount amount = 0;
  std::string_view date;
};
using PaymentList = std::array<Payment, 9>;

// Estimated payments with their dates, the balance paid with the fifth
// date, and withholding on the due dates (the 1990 overpayment with the
// first); ordered by day with an exchange sort.
PaymentList Payments(const p::Values& form, const f::Values& main) {
  const forms::AmountField<f::kFormNumber> estimated[] = {f::estPay1, f::estPay2, f::estPay3, f::estPay4};
  PaymentList list;
  for (int i = 0; i < 4; ++i) list[i] = {0, main.amount(estimated[i]), dateOf(form, kPayDates[i])};
  list[4] = {0, form.amount(p::amountOwed), dateOf(form, p::payDate5)};
  for (int i = 0; i < kInstallments; ++i) list[5 + i] = {0, form.amount(kWithholding[i]), kDueDates[i]};
  list[5].amount += main.amount(f::est1990);
  for (Payment& e : list) e.day = DayNumber(e.date);
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j)
      if (list[j].day < list[i].day) std::swap(list[i], list[j]);
  return list;
}

struct Days {
  int16_t in1991 = 0, in1992 = 0;
};
// Days the underpayment of a column with due date `due` ran at each year's rate.
Days DaysUnpaid(int16_t due, int16_t paid) {
  const int16_t endOf1991 = DayNumber(kEndOf1991);
  const int16_t endOfPenalty = DayNumber(kEndOfPenalty);
  if (paid < due) return {};
  if (paid < endOf1991) return {int16_t(paid - due), 0};
  const int16_t until = paid >= endOfPenalty ? endOfPenalty : paid;
  if (due < endOf1991) return {int16_t(endOf1991 - due), int16_t(until - endOf1991)};
  return {0, int16_t(until - due)};
}

// How a column's underpayment was paid off: the date of its last part and,
// per year, each part times the days it ran unpaid.
struct Paid {
  std::string_view date = kEndOfPenalty;
  int64_t centDays1991 = 0, centDays1992 = 0;
};

// The later payments, in date order, pay off a column's underpayment; what a
// payment has left serves the next column. A payment made by the due date is
// already in the column's payments and cannot pay its underpayment as well.
// Each part runs only until it was paid; what no payment covers runs to the
// end of the penalty period.
Paid DatePaid(PaymentList& list, int16_t due, Amount underpayment) {
  Paid paid;
  auto part = [&](Amount amount, const Payment& e) {
    const Days days = DaysUnpaid(due, e.day);
    paid.centDays1991 += int64_t(amount) * days.in1991;
    paid.centDays1992 += int64_t(amount) * days.in1992;
    paid.date = e.date;
  };
  for (size_t i = 0; i < list.size() && underpayment > 0; ++i) {
    Payment& e = list[i];
    if (e.day <= due || e.amount == 0) continue;
    const Amount applied = std::min(e.amount, underpayment);
    part(applied, e);
    e.amount -= applied;
    underpayment -= applied;
  }
  if (underpayment > 0) part(underpayment, {DayNumber(kEndOfPenalty), 0, kEndOfPenalty});
  return paid;
}

// A method's lines are cleared unless the user typed over them.
void ClearRegularMethod(p::Values& form) {
  for (const Column& c : kColumns) {
    for (const AmountLine line :
         {c.required, c.payments, c.carried, c.available, c.underpayment, c.overpayment, c.penalty91, c.penalty92})
      form.computeAmount(line, 0);
    if (!form.overridden(c.datePaid)) form.setText(c.datePaid, "");
    form.computeCount(c.days91, 0);
    form.computeCount(c.days92, 0);
  }
}

void ClearShortMethod(p::Values& form) {
  for (const AmountLine line : kShortLines) form.computeAmount(line, 0);
  if (!form.overridden(p::shortDatePaid)) form.setText(p::shortDatePaid, "");
  form.computeCount(p::shortDays, 0);
}

// Part I: the required annual payment (line 11) and line 9.
void RequiredAnnualPayment(p::Values& form, const f::Values& main, Amount withholding) {
  const Amount tax = form.computeAmount(p::line1, main.amount(f::line46));
  const Amount other = form.computeAmount(
      p::line2, main.amount(f::line47) + main.amount(f::line48) + main.amount(f::line49) + main.amount(f::line51));
  const Amount total = form.computeAmount(p::line3, tax + other);
  const Amount credits = form.computeAmount(p::line4, main.amount(f::line56) + main.amount(f::line59));
  form.computeAmount(p::line5, credits);
  const Amount line6 = form.computeAmount(p::line6, notBelowZero(total - form.amount(p::line5)));
  const Amount line7 = form.computeAmount(p::line7, ApplyRate(line6, fig::kRequiredShare));
  const Amount line8 = form.computeAmount(p::line8, withholding);
  form.computeAmount(p::line9, notBelowZero(line6 - line8));
  form.computeAmount(p::line11, std::min(line7, form.amount(p::line10)));
}

Amount ShortMethod(p::Values& form, const f::Values& main) {
  const Amount line12 = form.computeAmount(p::line12, form.amount(p::line8));
  const Amount line13 = form.computeAmount(p::line13, FiveEstimatedPayments(main));
  const Amount line14 = form.computeAmount(p::line14, line12 + line13);
  const Amount line15 = form.computeAmount(p::line15, notBelowZero(form.amount(p::line11) - line14));
  const Amount line16 = form.computeAmount(p::line16, Interest(line15, 1, fig::kShortMethodRate, 1.0f));
  if (!form.overridden(p::shortDatePaid)) form.setText(p::shortDatePaid, dateOf(form, p::payDate5));
  const int days = form.computeCount(
      p::shortDays,
      int16_t(std::max(DayNumber(kEndOfPenalty) - DayNumber(dateOf(form, p::shortDatePaid)), 0)));
  const Amount line17 = form.computeAmount(p::line17, Interest(line15, days, fig::kShortMethodPerDay, 1.0f));
  return form.computeAmount(p::line18, notBelowZero(line16 - line17));
}

Amount RegularMethod(p::Values& form, const f::Values& main) {
  // a. Required installments: a quarter of line 11 each, the rest in the last.
  if (form.mark(p::boxB) != 'X') {
    const Amount quarter = RoundToDollars(form.amount(p::line11) / kInstallments);
    Amount firstThree = 0;
    for (int i = 0; i < kInstallments - 1; ++i) firstThree += form.computeAmount(kColumns[i].required, quarter);
    form.computeAmount(kColumns[kInstallments - 1].required, form.amount(p::line11) - firstThree);
  }

  PaymentList list = Payments(form, main);
  Amount carried = 0, total = 0;
  int16_t previousDue = INT16_MIN;
  for (int i = 0; i < kInstallments; ++i) {
    const Column& c = kColumns[i];
    const int16_t due = DayNumber(kDueDates[i]);
    // b, c. The payments made after the previous due date and by this one,
    // less what of them already paid an earlier installment's underpayment.
    Amount madeByDue = 0;
    for (const Payment& e : list)
      if (e.day > previousDue && e.day <= due) madeByDue += e.amount;
    previousDue = due;

    // d. Underpayment or overpayment, the overpayment carried to the next.
    const Amount payments = form.computeAmount(c.payments, madeByDue);
    form.computeAmount(c.carried, carried);
    const Amount available = form.computeAmount(c.available, payments + form.amount(c.carried));
    const Amount required = form.amount(c.required);
    const Amount under = form.computeAmount(c.underpayment, notBelowZero(required - available));
    carried = form.computeAmount(c.overpayment, under > 0 ? 0 : available - required);

    // e. The date it was paid; f. the days at each year's rate.
    const Paid paid = DatePaid(list, due, under);
    if (!form.overridden(c.datePaid)) form.setText(c.datePaid, paid.date);
    const Days days = DaysUnpaid(due, DayNumber(dateOf(form, c.datePaid)));
    const int in1991 = form.computeCount(c.days91, days.in1991);
    const int in1992 = form.computeCount(c.days92, days.in1992);

    // g. The penalty at 10 % a year for 1991 days and 9 % for 1992 days, on
    // each part until it was paid; on the whole underpayment for the days
    // the user gave.
    const bool daysGiven = form.overridden(c.datePaid) || form.overridden(c.days91) || form.overridden(c.days92);
    const int64_t centDays1991 = daysGiven ? int64_t(under) * in1991 : paid.centDays1991;
    const int64_t centDays1992 = daysGiven ? int64_t(under) * in1992 : paid.centDays1992;
    total += form.computeAmount(c.penalty91, Interest(centDays1991, kPerDay, fig::kPenaltyRate1991));
    total += form.computeAmount(c.penalty92, Interest(centDays1992, fig::kPenaltyRate1992, fig::kPerDay1992));
  }
  return total;
}

std::string_view Line65Code(const p::Values& form) {
  if (form.mark(p::boxB) == 'X') return " B ";
  if (form.mark(p::boxC) == 'X') return " C ";
  if (form.mark(p::boxD) == 'X') return " D ";
  return "";
}

}  // namespace

void Form2210(int) {
  forms::swapValueBlock(p::kFormNumber);
  p::Values form;
  f::Values main;

  // 1. The balance is paid with the return and each estimated payment on
  // the due date of its Form 1040 line unless dated otherwise; the
  // annualized method and actual withholding dates rule out the short method.
  for (int i = 0; i < kInstallments; ++i)
    if (blank(dateOf(form, kPayDates[i]))) form.setText(kPayDates[i], kDueDates[i]);
  if (blank(dateOf(form, p::payDate5))) form.setText(p::payDate5, kEndOfPenalty);
  if (form.mark(p::boxB) == 'X' || form.mark(p::boxC) == 'X') form.setMark(p::shortMethod, 'N');
  const Amount estimatedShown[] = {main.amount(f::estPay1), main.amount(f::estPay2), main.amount(f::estPay3),
                                   main.amount(f::estPay4)};
  for (int i = 0; i < 4; ++i) form.setAmount(kPayAmounts[i], estimatedShown[i]);
  for (int i = 0; i < kInstallments; ++i) form.setText(kColumns[i].due, kDueDates[i]);

  // 2. Withholding, in equal parts on the due dates unless dated as withheld.
  const Amount withholding = form.computeAmount(p::totalWithholding, main.amount(f::line54) + main.amount(f::line58));
  if (form.mark(p::boxC) != 'X') {
    const Amount quarter = RoundToDollars(withholding / kInstallments);
    Amount firstThree = 0;
    for (int i = 0; i < kInstallments - 1; ++i) firstThree += form.computeAmount(kWithholding[i], quarter);
    form.computeAmount(kWithholding[kInstallments - 1], withholding - firstThree);
  }

  // 3. Part I; the balance still owed, paid on the fifth date.
  RequiredAnnualPayment(form, main, withholding);
  const Amount owed = form.computeAmount(
      p::amountOwed, notBelowZero(main.amount(f::line53) -
                                  (main.amount(f::line54) + main.amount(f::line58) + FiveEstimatedPayments(main))));
  form.setAmount(p::payAmount5, owed);

  // 4. Only the method in use keeps its lines.
  const bool waiver = form.mark(p::boxA) == 'X';
  const bool due = form.amount(p::line9) >= fig::kPenaltyMinimum && !waiver;
  const bool shortMethod = form.mark(p::shortMethod) == 'Y';
  if (!due || shortMethod) ClearRegularMethod(form);
  if (!due || !shortMethod) ClearShortMethod(form);

  // 5. A waiver asked for: no penalty.
  if (waiver) {
    form.computeAmount(p::penalty, 0);
    form.setText(p::line65Code, "");
    main.setAmount(f::line65, 0);
    main.setText(f::line65Code, "");
    return;
  }

  // 6, 7, 8. The penalty for Form 1040 line 65.
  Amount penalty = 0;
  if (due) penalty = shortMethod ? ShortMethod(form, main) : RegularMethod(form, main);
  main.setAmount(f::line65, form.computeAmount(p::penalty, penalty));

  // 9. The code of line 65.
  form.setText(p::line65Code, Line65Code(form));
  main.setText(f::line65Code, Line65Code(form));
}

}  // namespace calc
